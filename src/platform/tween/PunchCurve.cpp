#include "platform/tween/PunchCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kMaxSwings = 1000;  // beyond this the motion is a blur anyway
}

PunchCurve::PunchCurve(glm::vec3 punch, float duration, int vibrato, float elasticity)
    : punch_(punch),
      swings_(
          static_cast<int>(std::clamp(static_cast<float>(std::max(vibrato, 0)) *
                                              (std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f) +
                                          1e-4f,
                                      2.0f, static_cast<float>(kMaxSwings)))),
      elasticity_(std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f) {}

glm::vec3 PunchCurve::Offset(float t) const {
    if (!(t > 0.0f) || t >= 1.0f) {
        return glm::vec3(0.0f);
    }
    // Keyframe k (1..swings) sits at k / swings; keyframe 0 is the start, the last one rest.
    const float position = t * static_cast<float>(swings_);
    const int segment = static_cast<int>(position);
    const float local = position - static_cast<float>(segment);
    auto keyframe = [this](int k) {
        if (k <= 0 || k >= swings_) {
            return 0.0f;
        }
        const float reach = 1.0f - static_cast<float>(k - 1) / static_cast<float>(swings_ - 1);
        return k % 2 == 1 ? reach : -reach * elasticity_;
    };
    // Smooth turns at each end of a swing, like a spring rather than a saw.
    const float s = local * local * (3.0f - 2.0f * local);
    const float a = keyframe(segment);
    const float b = keyframe(segment + 1);
    return punch_ * (a + (b - a) * s);
}

}  // namespace platform
