#include "platform/text/Font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace platform {

struct Font::Info {
    stbtt_fontinfo font{};
};

struct Font::Baked {
    FontAtlas atlas;
    std::vector<stbtt_packedchar> chars;
    float scale = 0.0f;  // font units to pixels
    // Kerning of every pair, in pixels, filled on first use (NaN until then): looking it up in
    // the font's tables is the slowest part of laying out text.
    std::vector<float> kerning;
};

namespace {
std::uint64_t nextAtlasVersion = 0;

char32_t Drawable(char32_t c) { return c >= Font::kFirstCodepoint && c <= Font::kLastCodepoint ? c : U'?'; }
}  // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Font {} cannot be opened", file.string());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->file_ = file;
    font->data_.assign(std::istreambuf_iterator<char>(in), {});
    font->info_ = std::make_unique<Info>();
    // Too short to hold a font header: stb would read past the end.
    const int offset = font->data_.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->info_->font, font->data_.data(), offset)) {
        Log::Error("Font {} is not a TrueType font", file.string());
        return nullptr;
    }
    return font;
}

Font::~Font() = default;

Font::Baked& Font::Bake(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 256);
    if (last_ && last_->atlas.pixelSize == pixelSize) {
        return *last_;
    }
    if (auto it = baked_.find(pixelSize); it != baked_.end()) {
        last_ = it->second.get();
        return *last_;
    }
    auto baked = std::make_unique<Baked>();
    const int count = static_cast<int>(kLastCodepoint - kFirstCodepoint + 1);
    baked->chars.resize(static_cast<std::size_t>(count));
    // Grow the atlas until every glyph fits.
    for (int side = 256;; side *= 2) {
        FontAtlas& atlas = baked->atlas;
        atlas.width = side;
        atlas.height = side;
        atlas.pixels.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, atlas.pixels.data(), side, side, 0, 1, nullptr)) {
            break;
        }
        const int packed = stbtt_PackFontRange(&pack, data_.data(), 0, STBTT_POINT_SIZE(static_cast<float>(pixelSize)),
                                               static_cast<int>(kFirstCodepoint), count, baked->chars.data());
        stbtt_PackEnd(&pack);
        if (packed || side >= 4096) {
            break;
        }
    }
    const stbtt_fontinfo& info = info_->font;
    baked->scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    FontAtlas& atlas = baked->atlas;
    atlas.pixelSize = pixelSize;
    atlas.ascent = static_cast<float>(ascent) * baked->scale;
    atlas.descent = static_cast<float>(descent) * baked->scale;
    atlas.lineGap = static_cast<float>(lineGap) * baked->scale;
    atlas.version = ++nextAtlasVersion;
    last_ = baked.get();
    baked_.emplace(pixelSize, std::move(baked));
    return *last_;
}

const FontAtlas& Font::Atlas(int pixelSize) { return Bake(pixelSize).atlas; }

GlyphQuad Font::Glyph(int pixelSize, char32_t codepoint, float& penX, char32_t next) {
    Baked& baked = Bake(pixelSize);
    const char32_t c = Drawable(codepoint);
    float x = penX;
    float y = 0.0f;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(baked.chars.data(), baked.atlas.width, baked.atlas.height, static_cast<int>(c - kFirstCodepoint),
                        &x, &y, &q, 0);
    GlyphQuad glyph;
    // stb measures y down from the baseline; ours goes up.
    glyph.min = {q.x0, -q.y1};
    glyph.max = {q.x1, -q.y0};
    glyph.uvMin = {q.s0, q.t0};
    glyph.uvMax = {q.s1, q.t1};
    penX += Advance(pixelSize, codepoint, next);
    return glyph;
}

float Font::Advance(int pixelSize, char32_t codepoint, char32_t next) {
    Baked& baked = Bake(pixelSize);
    const char32_t c = Drawable(codepoint);
    float advance = baked.chars[static_cast<std::size_t>(c - kFirstCodepoint)].xadvance;
    if (next) {
        constexpr std::size_t kCount = kLastCodepoint - kFirstCodepoint + 1;
        if (baked.kerning.empty()) {
            baked.kerning.assign(kCount * kCount, std::numeric_limits<float>::quiet_NaN());
        }
        const char32_t n = Drawable(next);
        float& kern = baked.kerning[(c - kFirstCodepoint) * kCount + (n - kFirstCodepoint)];
        if (std::isnan(kern)) {
            kern = static_cast<float>(
                       stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(c), static_cast<int>(n))) *
                   baked.scale;
        }
        advance += kern;
    }
    return advance;
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > n) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t c = length == 1 ? b : b & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char cont = s[i + static_cast<std::size_t>(k)];
            if ((cont >> 6) != 0x2) {
                valid = false;
                break;
            }
            c = (c << 6) | (cont & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace platform
