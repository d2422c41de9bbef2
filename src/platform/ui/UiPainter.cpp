#include "platform/ui/UiPainter.h"

#include <glm/vec3.hpp>

#include "platform/render/ScreenDrawList.h"

namespace platform {

glm::vec2 UiPainter::ToScreen(glm::vec2 local) const {
    return glm::vec2(layout_.toCanvas * glm::vec3(local, 1.0f)) * scale_;
}

void UiPainter::AddShape(Shape shape) {
    UiShapes::Transform(shape, layout_.toCanvas, scale_);
    for (const ConvexPiece& piece : shape) {
        out_.AddConvex(piece.points, piece.color);
    }
}

void UiPainter::AddScreenQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color,
                              const FontAtlas* atlas) {
    out_.AddQuad(corners, uvs, color, atlas);
}

}  // namespace platform
