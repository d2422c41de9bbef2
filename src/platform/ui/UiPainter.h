#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/ScreenDrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiShapes.h"

namespace platform {

class FontLibrary;
class IconLibrary;

// What a graphic draws with: the fonts and icons, and the screen draw list, placed at the
// rectangle of the element being drawn. The canvas's drawing moves it from element to element.
class UiPainter {
public:
    UiPainter(FontLibrary& fonts, const IconLibrary& icons, ScreenDrawList& out, float scale)
        : fonts_(fonts), icons_(icons), out_(out), scale_(scale) {}

    FontLibrary& Fonts() const { return fonts_; }
    const IconLibrary& Icons() const { return icons_; }
    // Screen pixels per canvas unit.
    float Scale() const { return scale_; }

    // Where the element being drawn sits: its rectangle in its own space and the way from
    // there to canvas units.
    const RectTransform::Layout& Layout() const { return layout_; }
    void SetLayout(const RectTransform::Layout& layout) { layout_ = layout; }

    // A point of the element's own space, in screen pixels.
    glm::vec2 ToScreen(glm::vec2 local) const {
        return glm::vec2(layout_.toCanvas * glm::vec3(local, 1.0f)) * scale_;
    }
    // A shape in the element's own space, drawn where the element is.
    void AddShape(Shape shape);
    // A textured quad in screen pixels (corners counter-clockwise from the lower left).
    void AddScreenQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color,
                       const FontAtlas* atlas) {
        out_.AddQuad(corners, uvs, color, atlas);
    }

private:
    FontLibrary& fonts_;
    const IconLibrary& icons_;
    ScreenDrawList& out_;
    float scale_;
    RectTransform::Layout layout_{};
};

}  // namespace platform
