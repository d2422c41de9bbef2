#pragma once

#include <vector>

#include "platform/render/Color.h"

namespace platform {

// A colour that changes along 0..1: keys at times, blended linearly between neighbours and
// held flat before the first key and after the last (authored keys may come in any order).
class Gradient {
public:
    struct Key {
        float time = 0.0f;
        Color color{1.0f};

        template <class V>
        void VisitFields(V& v) {
            v("time", time);
            v("color", color);
        }
    };

    Gradient() = default;
    Gradient(Color from, Color to);
    explicit Gradient(std::vector<Key> keys);

    // White when there are no keys; `t` is clamped to [0, 1].
    Color Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

    template <class V>
    void VisitFields(V& v) {
        v("keys", keys_);
    }

private:
    std::vector<Key> keys_;
};

}  // namespace platform
