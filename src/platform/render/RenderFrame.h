#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

struct DrawList;
class GlyphAtlas;

// What a renderer adds its geometry to in one frame, and how the frame is seen: the camera's
// place and axes (for geometry turned toward it) and the screen's size in pixels.
class RenderFrame {
public:
    struct View {
        glm::vec3 position{0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
    };

    RenderFrame(DrawList& list, glm::vec2 screenPixels, View view, glm::vec2 solidUv,
                std::function<const GlyphAtlas*()> font)
        : list_(list), screenPixels_(screenPixels), view_(view), solidUv_(solidUv), font_(std::move(font)) {}

    DrawList& List() { return list_; }
    glm::vec2 ScreenPixels() const { return screenPixels_; }
    // The camera's; overlays, drawn in screen pixels, get a view at the origin.
    const View& Camera() const { return view_; }
    // Where unlit geometry that is not text reads the font atlas: a solid texel.
    glm::vec2 SolidUv() const { return solidUv_; }
    // The font of text in the scene, built on first use; none when it cannot be loaded.
    const GlyphAtlas* Font() const { return font_(); }

private:
    DrawList& list_;
    glm::vec2 screenPixels_;
    View view_;
    glm::vec2 solidUv_;
    std::function<const GlyphAtlas*()> font_;
};

}  // namespace platform
