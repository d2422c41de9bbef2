/*
 * Works out rotations without keeping any state: LookToward hands the difference of two points to
 * LookAlong, whose result can serve as the look rotation for TurnToward.
 */
#include "combat/MissileSteering.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Math3D.h"
#include "platform/core/Transform.h"

namespace railguard::MissileSteering {

namespace {
constexpr float kNoLengthSquared = 1e-10f;
// Beyond this absolute dot product two rotations are taken as one.
constexpr float kSameRotationDot = 0.999999f;
}  // namespace

glm::quat TurnToward(glm::quat current, glm::quat look, float maxDegrees) {
    // The absolute value is needed because q and -q are the same rotation.
    if (std::abs(glm::dot(current, look)) > kSameRotationDot) {
        return look;
    }
    const float remaining = platform::Math3D::Angle(current, look);
    if (remaining <= 0.0f) {
        return look;
    }
    // With 30 degrees remaining and maxDegrees 3 this goes a tenth of the way; the cap of 1
    // prevents overshooting.
    return platform::Math3D::Slerp(current, look, std::min(1.0f, maxDegrees / remaining));
}

glm::quat LookToward(glm::vec3 from, glm::vec3 to, const platform::Transform& current) {
    return LookAlong(to - from, current);
}

glm::quat LookAlong(glm::vec3 direction, const platform::Transform& current) {
    if (glm::dot(direction, direction) < kNoLengthSquared) {
        return current.Rotation();
    }
    const glm::vec3 worldUp(0.0f, 1.0f, 0.0f);
    const glm::vec3 across = glm::cross(worldUp, glm::normalize(direction));
    // The squared length of the cross product is the squared sine, so 1e-6 means within about
    // 0.057 degrees of the vertical.
    const glm::vec3 up = glm::dot(across, across) < 1e-6f ? current.Up() : worldUp;
    return platform::Math3D::LookRotation(direction, up);
}

}  // namespace railguard::MissileSteering
