#include "platform/render/Gradient.h"

#include <glm/common.hpp>

namespace platform {

Gradient::Gradient(Color from, Color to) : keys_{{0.0f, from}, {1.0f, to}} {}

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) {
        return Color(1.0f);
    }
    t = glm::clamp(t, 0.0f, 1.0f);
    // The nearest keys at or before and at or after t; the first listed wins a tie.
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& k : keys_) {
        if (k.time <= t && (!before || k.time > before->time)) {
            before = &k;
        }
        if (k.time >= t && (!after || k.time < after->time)) {
            after = &k;
        }
    }
    if (!before) {
        return after->color;
    }
    if (!after) {
        return before->color;
    }
    const float span = after->time - before->time;
    return span > 0.0f ? glm::mix(before->color, after->color, (t - before->time) / span) : before->color;
}

}  // namespace platform
