#include "platform/render/MeshRenderer.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

static const ComponentRegistration<MeshRenderer> kRegistration("MeshRenderer");

void MeshRenderer::OnCreate() { material_ = material.Build(); }

void MeshRenderer::OnEnable() {
    GetEngine().Global<RenderRegistry>().meshes.Add(this);
}
void MeshRenderer::OnDisable() {
    GetEngine().Global<RenderRegistry>().meshes.Remove(this);
}

}  // namespace platform
