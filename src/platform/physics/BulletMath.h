/*
 * Copies values between the two libraries component by component and splits a world matrix into a
 * Pose. Decompose does no check of its own, so Finite has to pass first.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Conversions between the engine's glm types and Bullet's, and the split of a transform
// matrix into the rigid placement Bullet takes and the scale it does not (internal to
// platform/physics).
namespace platform::BulletMath {

// Floor for the scale of an axis, so that an axis scaled to zero neither divides by zero nor gives
// a flat shape.
inline constexpr float kMinScale = 1e-4f;

inline btVector3 ToBt(glm::vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
// Bullet takes w last, while glm's constructor takes it first.
inline btQuaternion ToBt(glm::quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

inline bool Finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (!std::isfinite(m[c][r])) {
                return false;
            }
        }
    }
    return true;
}

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation = glm::identity<glm::quat>();
    glm::vec3 scale{1.0f};
};

inline Pose Decompose(const glm::mat4& m) {
    Pose pose;
    pose.position = glm::vec3(m[3]);
    glm::mat3 basis(m);
    // The length of a basis column is the scale on that axis: a column (0, 0, 2) gives scale 2 and
    // direction (0, 0, 1).
    for (int i = 0; i < 3; ++i) {
        const float length = glm::length(basis[i]);
        pose.scale[i] = std::max(length, kMinScale);
        basis[i] /= pose.scale[i];
    }
    pose.rotation = glm::normalize(glm::quat_cast(basis));
    return pose;
}

inline btTransform ToBt(const Pose& pose) {
    return btTransform(ToBt(pose.rotation), ToBt(pose.position));
}

// The tolerance is absolute and per axis, so small rounding in Decompose does not count as a new
// scale.
inline bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-5f)));
}

}  // namespace platform::BulletMath
