/*
 * Stateless float helpers for signed angles, full-turn remainders and clamped linear mapping.
 */
#include "world/Utils.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace railguard::Utils {

namespace {
constexpr float kRadToDeg = 57.29578f;
}  // namespace

float SignedAngle(glm::vec3 v1, glm::vec3 v2, glm::vec3 axis) {
    const glm::vec3 p1 = glm::cross(axis, v1);
    const glm::vec3 p2 = glm::cross(axis, v2);
    const float root = std::sqrt(glm::dot(p1, p1) * glm::dot(p2, p2));
    if (root < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    const float angle = std::acos(std::clamp(glm::dot(p1, p2) / root, -1.0f, 1.0f)) * kRadToDeg;
    // About +Y, turning from +Z to +X gives +90.
    const float sign = glm::dot(axis, glm::cross(p1, p2)) >= 0.0f ? 1.0f : -1.0f;
    return sign * angle;
}

float DegTo180(float angle) {
    const float r = std::fmod(angle, 360.0f);
    // 270 becomes -90; 180 stays.
    return r > 180.0f ? r - 360.0f : r;
}

float DegTo0To360(float angle) {
    return std::fmod(angle, 360.0f);
}

float Remap(float iMin, float iMax, float oMin, float oMax, float v) {
    // Remap(0, 10, 100, 200, 2.5) has t 0.25 and returns 125.
    const float t = iMin == iMax ? 0.0f : std::clamp((v - iMin) / (iMax - iMin), 0.0f, 1.0f);
    return oMin + (oMax - oMin) * t;
}

}  // namespace railguard::Utils
