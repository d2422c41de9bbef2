/*
 * Lays out one texture holding a small solid block and, after Build, a font's baked glyphs in the
 * rows after it, with each glyph's metrics scaled to the line height. The constructor makes the
 * block alone, so solid shapes have a texel to sample before a font is taken. Build replaces the
 * pixels and glyph table and raises the version; lookups only read.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include "platform/text/Font.h"

namespace platform {
namespace {
constexpr int kPixelSize = 40;  // glyphs are rasterised at this size; quads scale them
constexpr int kSolid = 4;       // side of the solid block at the origin
}  // namespace

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {
    for (int y = 0; y < kSolid; ++y) {
        for (int x = 0; x < kSolid; ++x) {
            pixels_[static_cast<std::size_t>(y) * kSize + x] = 255;
        }
    }
}

void GlyphAtlas::Build(Font& font) {
    const FontAtlas& baked = font.Atlas(kPixelSize);
    const int top = kSolid * 2;  // glyphs go below the solid block's rows
    width_ = std::max(baked.width, kSolid);
    height_ = baked.height + top;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    for (int y = 0; y < kSolid; ++y) {
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, kSolid, std::uint8_t{255});
    }
    for (int y = 0; y < baked.height; ++y) {
        std::copy_n(baked.pixels.begin() + static_cast<std::ptrdiff_t>(y) * baked.width, baked.width,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(y + top) * width_);
    }
    // Everything in units of the line height, so a label's size is its line height.
    const float line = baked.ascent - baked.descent;
    ascent_ = baked.ascent / line;
    // UVs made for the font's own bitmap are shrunk to the larger one and shifted past the
    // reserved rows. With a baked height of 504 the total is 512, so v = 0.5 becomes 0.5 * 504 /
    // 512 + 8 / 512, about 0.508.
    const glm::vec2 uvScale(static_cast<float>(baked.width) / static_cast<float>(width_),
                            static_cast<float>(baked.height) / static_cast<float>(height_));
    const glm::vec2 uvShift(0.0f, static_cast<float>(top) / static_cast<float>(height_));
    for (int i = 0; i < kCharCount; ++i) {
        // Starting from 0 for each glyph leaves that glyph's advance alone in pen.
        float pen = 0.0f;
        const GlyphQuad q = font.Glyph(kPixelSize, static_cast<char32_t>(kFirstChar + i), pen);
        Glyph& g = glyphs_[static_cast<std::size_t>(i)];
        g.uvMin = q.uvMin * uvScale + uvShift;
        g.uvMax = q.uvMax * uvScale + uvShift;
        g.size = (q.max - q.min) / line;
        g.offset = glm::vec2(q.min.x, q.max.y) / line;
        g.advance = pen / line;
    }
    loaded_ = true;
    ++version_;
}

const GlyphAtlas::Glyph& GlyphAtlas::GetGlyph(char c) const {
    // The unsigned cast keeps bytes above 127 from turning negative where char is signed. 'A' (65)
    // gives index 33; byte 233 gives 201, past the table, and becomes '?'.
    int index = static_cast<unsigned char>(c) - kFirstChar;
    if (index < 0 || index >= kCharCount) {
        index = '?' - kFirstChar;
    }
    return glyphs_[static_cast<std::size_t>(index)];
}

}  // namespace platform
