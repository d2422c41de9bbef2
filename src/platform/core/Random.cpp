/*
 * Draws uniform floats, integers and points from one shared engine, so a result depends on the
 * seed and on the draws made before it.
 */
#include "platform/core/Random.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace platform {

void Random::Seed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.0 itself.
    constexpr std::uint32_t kMax = (1u << 24) - 1u;
    return static_cast<float>(engine_() >> 8) / static_cast<float>(kMax);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Subtracted in 64 bits because the difference can overflow an int: from -2147483648 to
    // 2147483647 the span is 4294967295, which still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    std::uniform_int_distribution<std::uint32_t> pick(0, span - 1);
    return static_cast<int>(static_cast<std::int64_t>(min) + pick(engine_));
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Rejecting the cube's corners keeps the density even; about 52% of tries pass.
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        glm::vec3 p = InsideUnitSphere();
        const float length = glm::length(p);
        // Points too near the centre are redrawn, as dividing by a zero length gives no direction.
        if (length > 1e-4f) {
            return p / length;
        }
    }
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

}  // namespace platform
