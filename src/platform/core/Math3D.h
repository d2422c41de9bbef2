#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Rotation helpers in the engine's conventions: +z forward, +y up, +x right; Euler angles
// in degrees, applied z, then x, then y.
namespace platform::Math3D {

glm::quat Euler(glm::vec3 degrees);
// Euler angles of a rotation, each in [0, 360).
glm::vec3 ToEuler(glm::quat rotation);
glm::quat AngleAxis(float degrees, glm::vec3 axis);
// The rotation whose forward axis points along `forward` and whose up axis is as close to
// `up` as possible. Identity for a zero forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});
// Spherical interpolation; t is clamped to [0, 1].
glm::quat Slerp(glm::quat from, glm::quat to, float t);
// Angle between two rotations in degrees, in [0, 180].
float Angle(glm::quat a, glm::quat b);
// Turns `from` toward `to` by at most `maxDegrees`.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
// An angle in degrees brought into [0, 360).
float Wrap360(float degrees);

}  // namespace platform::Math3D
