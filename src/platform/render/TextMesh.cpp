/*
 * Lays text out as one quad per character in the frame's unlit list. Submit first splits the text
 * into lines and measures them, because the anchor needs every width and the line count before the
 * first glyph can be placed. Layout is in units of the line height and is scaled by characterSize
 * only when a vertex is made.
 */
#include "platform/render/TextMesh.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/UnlitGeometry.h"

namespace platform {

static const ComponentRegistration<TextMesh> kRegistration("TextMesh");

void TextMesh::Submit(RenderFrame& frame) {
    const GlyphAtlas* font = frame.Font();
    if (!font) {
        return;
    }
    // Lines and their widths, in units of the line height.
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::vector<float> widths;
    std::size_t start = 0;
    // Runs one step past the last character so that the final line is closed too. Empty text gives
    // one empty line, and "a\n" gives two.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            float width = 0.0f;
            for (std::size_t k = start; k < i; ++k) {
                width += font->GetGlyph(text[k]).advance;
            }
            lines.emplace_back(start, i);
            widths.push_back(width);
            start = i + 1;
        }
    }
    // Relies on the anchor values running row by row, three to a row: value 5 is column 2, row 1,
    // so right-aligned and vertically centred.
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    const float blockHeight = static_cast<float>(lines.size());
    // Height of the block's upper edge above the origin: for two lines it is 0, 1 or 2 by row.
    const float top = row == 0 ? 0.0f : row == 1 ? blockHeight * 0.5f : blockHeight;
    const glm::mat4& m = GetTransform().LocalToWorldMatrix();
    const float size = characterSize;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float pen = column == 0 ? 0.0f : column == 1 ? -widths[l] * 0.5f : -widths[l];
        const float baseline = top - static_cast<float>(l) - font->Ascent();
        for (std::size_t k = lines[l].first; k < lines[l].second; ++k) {
            const GlyphAtlas::Glyph& g = font->GetGlyph(text[k]);
            const float x0 = pen + g.offset.x, x1 = x0 + g.size.x;
            // The offset leads to the glyph's upper left corner, with y up, so the smaller v goes
            // with the upper edge y1.
            const float y1 = baseline + g.offset.y, y0 = y1 - g.size.y;
            auto at = [&](float x, float y, float u, float v) {
                return UnlitVertex{glm::vec3(m * glm::vec4(x * size, y * size, 0.0f, 1.0f)), color, {u, v}};
            };
            unlit::PushQuad(frame.List().unlit, at(x0, y0, g.uvMin.x, g.uvMax.y),
                            at(x1, y0, g.uvMax.x, g.uvMax.y), at(x1, y1, g.uvMax.x, g.uvMin.y),
                            at(x0, y1, g.uvMin.x, g.uvMin.y));
            pen += g.advance;
        }
    }
}

}  // namespace platform
