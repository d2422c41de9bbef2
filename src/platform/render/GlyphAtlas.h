#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

// A single-channel bitmap of the printable ASCII glyphs of one font, with where each glyph
// sits and how far it advances. Texel (0, 0) and its neighbours are solid so that shapes
// other than text can sample the same texture. Without a font file it holds the solid block
// only and draws no text.
class GlyphAtlas {
public:
    static constexpr int kFirstChar = 32;
    static constexpr int kCharCount = 95;
    static constexpr int kSize = 512;

    struct Glyph {
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        // In units of the line height: offset of the glyph's box from the pen (y up) and size.
        glm::vec2 offset{0.0f}, size{0.0f};
        float advance = 0.0f;
    };

    GlyphAtlas();
    // Loads a TrueType font; false, with `error` set, when it cannot be read.
    bool Load(const std::filesystem::path& file, std::string& error);

    bool HasGlyphs() const { return loaded_; }
    // Printable ASCII; other characters read as '?'.
    const Glyph& GetGlyph(char c) const;
    // From the baseline to the top of a line, in units of the line height.
    float Ascent() const { return ascent_; }
    glm::vec2 SolidUv() const { return {0.5f / kSize, 0.5f / kSize}; }

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Changes whenever the pixels do, so a device knows when to upload them again.
    int Version() const { return version_; }

private:
    std::vector<std::uint8_t> pixels_;
    std::array<Glyph, kCharCount> glyphs_{};
    float ascent_ = 0.8f;
    bool loaded_ = false;
    int version_ = 0;
};

}  // namespace platform
