#include "platform/render/Gradient.h"

#include <algorithm>

#include <glm/common.hpp>

namespace platform {

Gradient::Gradient(Color from, Color to) : keys_{{0.0f, from}, {1.0f, to}} {}

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) {
        return Color(1.0f);
    }
    t = glm::clamp(t, 0.0f, 1.0f);
    if (t <= keys_.front().time) {
        return keys_.front().color;
    }
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            return glm::mix(a.color, b.color, f);
        }
    }
    return keys_.back().color;
}

}  // namespace platform
