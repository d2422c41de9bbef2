#include "platform/render/MeshRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

void MeshRenderer::OnEnable() {
    GetEngine().Global<RenderRegistry>().meshes.Add(this);
}
void MeshRenderer::OnDisable() {
    GetEngine().Global<RenderRegistry>().meshes.Remove(this);
}

}  // namespace platform
