#include "world/Rotate.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace railguard {

static const platform::ComponentRegistration<Rotate> kRegistration("Rotate");

void Rotate::OnUpdate() {
    if (isActive) {
        GetTransform().Rotate(axis, speed * platform::Time::DeltaTime(), platform::Space::Self);
    }
}

}  // namespace railguard
