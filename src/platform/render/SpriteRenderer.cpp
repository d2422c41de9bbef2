#include "platform/render/SpriteRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

void SpriteRenderer::OnEnable() {
    GetEngine().Global<RenderRegistry>().sprites.Add(this);
}
void SpriteRenderer::OnDisable() {
    GetEngine().Global<RenderRegistry>().sprites.Remove(this);
}

}  // namespace platform
