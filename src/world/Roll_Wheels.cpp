#include "world/Roll_Wheels.h"

#include <glm/geometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Roll_Wheels> kRegistration("Roll_Wheels");
constexpr float kPi = 3.1415927f;
}  // namespace

void Roll_Wheels::OnStart() {
    wheelLength_ = wheelDiameter * kPi;
    oldPosition_ = glm::vec3(0.0f);
}

void Roll_Wheels::OnUpdate() {
    const glm::vec3 newPosition = GetTransform().Position();
    const float distance = glm::distance(oldPosition_, newPosition);
    oldPosition_ = newPosition;
    // A wheel of no size has no turn to give; dividing by it would make the rotation NaN.
    if (wheelLength_ != 0.0f) {
        GetTransform().Rotate({1.0f, 0.0f, 0.0f}, distance / wheelLength_ * 360.0f, platform::Space::Self);
    }
}

}  // namespace railguard
