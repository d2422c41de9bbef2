#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

// A seedable uniform random source. Float ranges include both ends; integer ranges exclude
// the maximum. The same seed gives the same sequence on the same build.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) { Seed(seed); }

    void Seed(std::uint32_t seed);
    std::uint32_t GetSeed() const { return seed_; }

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included (order of the ends does not matter).
    float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();
    glm::vec2 InsideUnitCircle();

private:
    std::mt19937 engine_;
    std::uint32_t seed_ = 0;
};

}  // namespace platform
