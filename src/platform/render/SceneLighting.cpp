/*
 * Copies the component's look fields into the engine's shared RenderSettings when it is switched
 * on.
 */
#include "platform/render/SceneLighting.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSettings.h"

namespace platform {

static const ComponentRegistration<SceneLighting> kRegistration("SceneLighting");

// The copy happens once per enable: a field changed later has no effect until the next one.
void SceneLighting::OnEnable() {
    RenderSettings& settings = GetEngine().Global<RenderSettings>();
    settings.ambientColor = ambientColor;
    settings.fog = fog;
    settings.fogColor = fogColor;
    settings.fogStart = fogStart;
    settings.fogEnd = fogEnd;
}

}  // namespace platform
