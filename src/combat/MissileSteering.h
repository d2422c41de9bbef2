#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {
class Transform;
}

namespace railguard {

// How rockets and homing missiles turn: toward a point at a limited rate, or along their
// flight. Every result is a finite rotation, also where world up has no answer (flying
// straight up or down) or there is no direction at all (standing still, at the target).
namespace MissileSteering {

// `current` turned toward `look` by at most `maxDegrees`; the look rotation itself once it is
// within about 0.163 degrees.
glm::quat TurnToward(glm::quat current, glm::quat look, float maxDegrees);
// Looking from `from` toward `to` with world up as up; `current` when the two points meet.
glm::quat LookToward(glm::vec3 from, glm::vec3 to, const platform::Transform& current);
// Looking along `direction` with world up as up. Near the vertical the object's own up keeps
// its roll where it was; for a direction of (almost) no length the current rotation stays.
glm::quat LookAlong(glm::vec3 direction, const platform::Transform& current);

}  // namespace MissileSteering

}  // namespace railguard
