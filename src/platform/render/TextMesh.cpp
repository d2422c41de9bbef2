#include "platform/render/TextMesh.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderRegistry.h"

namespace platform {

void TextMesh::OnEnable() {
    GetEngine().Global<RenderRegistry>().texts.Add(this);
}
void TextMesh::OnDisable() {
    GetEngine().Global<RenderRegistry>().texts.Remove(this);
}

}  // namespace platform
