/*
 * Keeps the engine's light list in step with which lights are enabled: each adds itself on enable
 * and leaves on disable.
 */
#include "platform/render/Light.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

static const ComponentRegistration<Light> kRegistration("Light");

void Light::OnEnable() {
    GetEngine().Global<RenderRegistry>().lights.Add(this);
}
void Light::OnDisable() {
    GetEngine().Global<RenderRegistry>().lights.Remove(this);
}

}  // namespace platform
