/*
 * Turns the rectangle into one world-space quad in the frame's unlit list at each Submit.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/UnlitGeometry.h"

namespace platform {

static const ComponentRegistration<SpriteRenderer> kRegistration("SpriteRenderer");

void SpriteRenderer::Submit(RenderFrame& frame) {
    const glm::mat4& m = GetTransform().LocalToWorldMatrix();
    const glm::vec2 h = size * 0.5f;
    const glm::vec2 solid = frame.SolidUv();
    // Corners are local offsets, with w = 1 so that the matrix's translation applies. All four
    // share one uv, which keeps the texture's contribution the same across the quad.
    auto at = [&](float x, float y) {
        return UnlitVertex{glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)), color, solid};
    };
    unlit::PushQuad(frame.List().unlit, at(-h.x, -h.y), at(h.x, -h.y), at(h.x, h.y), at(-h.x, h.y));
}

}  // namespace platform
