#include "platform/render/SpriteRenderer.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

static const ComponentRegistration<SpriteRenderer> kRegistration("SpriteRenderer");

void SpriteRenderer::OnEnable() {
    GetEngine().Global<RenderRegistry>().sprites.Add(this);
}
void SpriteRenderer::OnDisable() {
    GetEngine().Global<RenderRegistry>().sprites.Remove(this);
}

}  // namespace platform
