/*
 * Draws a label by laying its text out in pixels, then mapping each glyph quad back to the
 * element's units and on to the screen. An unavailable font or empty text draws nothing.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/UiPainter.h"

namespace platform {

static const ComponentRegistration<Text> kRegistration("Text");

void Text::Draw(UiPainter& painter, glm::vec4 color) const {
    Font* face = painter.Fonts().Get(font);
    if (!face || text.empty()) {
        return;
    }
    // Laid out at the real pixel size in the element's own space, then mapped like any shape.
    const float scale = painter.Scale();
    const UiRect& rect = painter.Layout().rect;
    TextStyle style;
    // Rounded to whole pixels and never below 1: 32 units at scale 1.5 give 48.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    style.alignment = alignment;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    const TextLayout laid = LayoutText(*face, text, style, glm::vec2(0.0f), rect.Size() * scale);
    const FontAtlas& atlas = face->Atlas(laid.pixelSize);
    // Dividing by the scale undoes the pixel layout before the rectangle's corner, in element
    // units, is added.
    auto map = [&](glm::vec2 p) { return painter.ToScreen(rect.min + p / scale); };
    for (const GlyphQuad& g : laid.glyphs) {
        const glm::vec2 corners[4] = {map(g.min), map({g.max.x, g.min.y}), map(g.max),
                                      map({g.min.x, g.max.y})};
        // The lower corners take uvMax.y, since v runs opposite to the screen's y.
        const glm::vec2 uvs[4] = {
            {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMin.x, g.uvMin.y}};
        painter.AddScreenQuad(corners, uvs, color, &atlas);
    }
}

}  // namespace platform
