#include "platform/render/GlyphAtlas.h"

#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

namespace platform {
namespace {
constexpr float kPixelHeight = 40.0f;  // glyphs are rasterised this tall; quads scale them
constexpr int kSolid = 4;              // side of the solid block at the origin
}  // namespace

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {
    for (int y = 0; y < kSolid; ++y) {
        for (int x = 0; x < kSolid; ++x) {
            pixels_[static_cast<std::size_t>(y) * kSize + x] = 255;
        }
    }
}

bool GlyphAtlas::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open font " + file.string();
        return false;
    }
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        error = "not a TrueType font: " + file.string();
        return false;
    }
    // Bake below the solid block's row so the two never overlap.
    std::vector<std::uint8_t> glyphArea(static_cast<std::size_t>(kSize) * (kSize - kSolid * 2), 0);
    std::array<stbtt_bakedchar, kCharCount> baked{};
    const int rows = stbtt_BakeFontBitmap(data.data(), 0, kPixelHeight, glyphArea.data(), kSize,
                                          kSize - kSolid * 2, kFirstChar, kCharCount, baked.data());
    if (rows == 0) {
        error = "font baked no glyphs: " + file.string();
        return false;
    }
    std::copy(glyphArea.begin(), glyphArea.end(),
              pixels_.begin() + static_cast<std::ptrdiff_t>(kSize) * kSolid * 2);

    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kPixelHeight);
    ascent_ = static_cast<float>(ascent) * scale / kPixelHeight;

    const float yShift = static_cast<float>(kSolid * 2);
    for (int i = 0; i < kCharCount; ++i) {
        const stbtt_bakedchar& b = baked[static_cast<std::size_t>(i)];
        Glyph& g = glyphs_[static_cast<std::size_t>(i)];
        g.uvMin = {static_cast<float>(b.x0) / kSize, (static_cast<float>(b.y0) + yShift) / kSize};
        g.uvMax = {static_cast<float>(b.x1) / kSize, (static_cast<float>(b.y1) + yShift) / kSize};
        g.size = {static_cast<float>(b.x1 - b.x0) / kPixelHeight,
                  static_cast<float>(b.y1 - b.y0) / kPixelHeight};
        // stb's yoff runs down from the baseline to the glyph's top.
        g.offset = {b.xoff / kPixelHeight, -b.yoff / kPixelHeight};
        g.advance = b.xadvance / kPixelHeight;
    }
    loaded_ = true;
    ++version_;
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::GetGlyph(char c) const {
    int index = static_cast<unsigned char>(c) - kFirstChar;
    if (index < 0 || index >= kCharCount) {
        index = '?' - kFirstChar;
    }
    return glyphs_[static_cast<std::size_t>(index)];
}

}  // namespace platform
