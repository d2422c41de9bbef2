#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class Font;

// A single-channel bitmap of the printable ASCII glyphs of one font (taken from a baked
// `Font`), with where each glyph sits and how far it advances, for 3D text. Texel (0, 0) and
// its neighbours are solid so that shapes other than text can sample the same texture.
// Before a font is taken it holds the solid block only and draws no text.
class GlyphAtlas {
public:
    static constexpr int kFirstChar = 32;
    static constexpr int kCharCount = 95;
    static constexpr int kSize = 512;  // the side before glyphs are taken (the solid block only)

    struct Glyph {
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        // In units of the line height: offset of the glyph's box from the pen (y up) and size.
        glm::vec2 offset{0.0f}, size{0.0f};
        float advance = 0.0f;
    };

    GlyphAtlas();
    // Takes the glyphs of a font baked at one size; the atlas grows to hold them.
    void Build(Font& font);

    bool HasGlyphs() const { return loaded_; }
    // Printable ASCII; other characters read as '?'.
    const Glyph& GetGlyph(char c) const;
    // From the baseline to the top of a line, in units of the line height.
    float Ascent() const { return ascent_; }
    glm::vec2 SolidUv() const {
        return {0.5f / static_cast<float>(width_), 0.5f / static_cast<float>(height_)};
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Changes whenever the pixels do, so a device knows when to upload them again.
    int Version() const { return version_; }

private:
    std::vector<std::uint8_t> pixels_;
    int width_ = kSize;
    int height_ = kSize;
    std::array<Glyph, kCharCount> glyphs_{};
    float ascent_ = 0.8f;
    bool loaded_ = false;
    int version_ = 0;
};

}  // namespace platform
