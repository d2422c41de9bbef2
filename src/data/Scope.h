#pragma once

#include <string>

namespace railguard {

// A closed interval of floats, such as a turret's aiming limits.
struct Scope {
    float min = 0.0f;
    float max = 0.0f;

    constexpr Scope() = default;
    constexpr Scope(float min, float max) : min(min), max(max) {}

    constexpr bool Contains(float value) const { return min <= value && value <= max; }
    // "[min, max]" in the shortest text that reads back as the same floats.
    std::string ToString() const;

    template <class V>
    void VisitFields(V& v) {
        v("min", min);
        v("max", max);
    }
};

}  // namespace railguard
