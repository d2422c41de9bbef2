#pragma once

#include <glm/vec3.hpp>

namespace railguard {

// The game's angle and range functions, shared by turret aiming and the health bars.
namespace Utils {

// Angle in degrees, in [-180, 180], from v1 to v2 seen about `axis`: both vectors are first
// taken across the axis. 0 when either lies along the axis.
float SignedAngle(glm::vec3 v1, glm::vec3 v2, glm::vec3 axis);
// The remainder of angle / 360 (keeping the sign of `angle`), less 360 when above 180.
float DegTo180(float angle);
// The remainder of angle / 360, keeping the sign of `angle`.
float DegTo0To360(float angle);
// Maps v from [iMin, iMax] onto [oMin, oMax], clamped to the output bounds; oMin when the
// input range is empty.
float Remap(float iMin, float iMax, float oMin, float oMax, float v);

}  // namespace Utils

}  // namespace railguard
