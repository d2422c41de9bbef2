#include "platform/render/TextMesh.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

static const ComponentRegistration<TextMesh> kRegistration("TextMesh");

void TextMesh::OnEnable() {
    GetEngine().Global<RenderRegistry>().texts.Add(this);
}
void TextMesh::OnDisable() {
    GetEngine().Global<RenderRegistry>().texts.Remove(this);
}

}  // namespace platform
