#include "world/Movement.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Movement> kRegistration("Movement");
}

void Movement::OnUpdate() {
    // The direction is not normalized, so its length scales the speed: (0, 0, 2) at speed 3 covers
    // 6 units per second.
    GetTransform().Translate(direction * speed * platform::Time::DeltaTime(), platform::Space::Self);
}

}  // namespace railguard
