/*
 * Keeps membership of the engine's render registry in step with the renderer being switched on and
 * off.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

void Renderer::OnEnable() {
    GetEngine().Global<RenderRegistry>().Add(*this);
}

void Renderer::OnDisable() {
    GetEngine().Global<RenderRegistry>().Remove(*this);
}

}  // namespace platform
