/*
 * Builds a private material from the authored definition on creation, then turns it and the
 * object's world matrix into one MeshDraw per Submit. Later edits to the definition do not reach
 * the drawn material until OnCreate runs again.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderFrame.h"

namespace platform {

static const ComponentRegistration<MeshRenderer> kRegistration("MeshRenderer");

void MeshRenderer::OnCreate() {
    material_ = material.Build();
}

void MeshRenderer::Submit(RenderFrame& frame) {
    const Material& m = material_;
    // Built where it lies in the list, so no draw of the thousands is copied.
    MeshDraw& draw = frame.List().meshes.emplace_back();
    draw.primitive = primitive;
    draw.shader = m.Shader();
    draw.model = GetTransform().LocalToWorldMatrix();
    // Properties are looked up only for the shaders named here. A Lit or Unlit draw keeps the
    // MeshDraw defaults: a white second colour, scale (1, 1) and offset (0, 0).
    if (m.Shader() == ShaderKind::VerticalBlend) {
        draw.color = m.GetColor("_TopColor");
        draw.secondColor = m.GetColor("_BottomColor");
    } else {
        draw.color = m.GetColor();
    }
    if (m.Shader() == ShaderKind::Striped) {
        draw.secondColor = m.GetColor("_StripeColor");
        draw.texture = glm::vec4(m.GetTextureScale("_MainTex"), m.GetTextureOffset("_MainTex"));
    }
}

}  // namespace platform
