#pragma once

#include <string>
#include <vector>

#include "platform/content/EnumNames.h"
#include "platform/text/Font.h"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::TextAnchor> {
    static constexpr std::array<std::string_view, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                           "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                           "LowerLeft",  "LowerCenter",  "LowerRight"};
};

namespace platform {

struct TextStyle {
    int pixelSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;  // a multiple of the font's line height
};

// Text laid out inside a box: glyph quads in the box's coordinates (y up), ready to draw
// with the atlas of `pixelSize`.
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    int pixelSize = 0;
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // of all lines
    int lines = 0;
};

// Lays out `text` (UTF-8) in a box from `boxMin` to `boxMax`. With wrap on, lines break at
// spaces to fit the box's width (a word wider than the box breaks where it must); '\n'
// always breaks. Text that does not fit the box's height overflows it.
TextLayout LayoutText(Font& font, const std::string& text, const TextStyle& style, glm::vec2 boxMin,
                      glm::vec2 boxMax);

}  // namespace platform
