#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

// One glyph ready to draw: its rectangle relative to the pen (x right, y up, baseline at 0)
// and its place in the atlas (texture coordinates, v down as the atlas is stored).
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

// The glyphs of one font baked at one pixel size into a single-channel coverage image.
struct FontAtlas {
    int pixelSize = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width x height, row 0 at the top
    std::uint64_t version = 0;         // changes whenever the pixels do, for texture caches
    float ascent = 0.0f;               // above the baseline, in pixels
    float descent = 0.0f;              // below it (negative)
    float lineGap = 0.0f;
};

// A scalable font (TrueType or OpenType) loaded from a file, with glyph atlases baked on
// demand per pixel size (text drawn at its real pixel size stays crisp). Latin-1 is baked;
// other characters draw as '?'.
class Font {
public:
    // Only a regular file up to this size is read, so a device or a huge file cannot exhaust memory.
    static constexpr std::uintmax_t kMaxFileBytes = 32u << 20;

    // None when the file is missing, not a regular file, too large, not a font or has a glyph
    // that cannot be drawn; `error` then says why, naming the file.
    static std::shared_ptr<Font> Open(const std::filesystem::path& file, std::string& error);
    // Open, logging the reason when it fails.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::filesystem::path& File() const { return file_; }

    // The atlas for a pixel size (clamped to 4..256), baked on first use.
    const FontAtlas& Atlas(int pixelSize);
    // The quad of one character at the pen position, and the pen's advance to the next one
    // (kerning with the following character included when given).
    GlyphQuad Glyph(int pixelSize, char32_t codepoint, float& penX, char32_t next = 0);
    float Advance(int pixelSize, char32_t codepoint, char32_t next = 0);

    static constexpr char32_t kFirstCodepoint = 32;
    static constexpr char32_t kLastCodepoint = 255;

private:
    struct Baked;
    Font() = default;
    Baked& Bake(int pixelSize);

    std::filesystem::path file_;
    struct Face;
    std::unique_ptr<Face> face_;
    std::map<int, std::unique_ptr<Baked>> baked_;
    Baked* last_ = nullptr;  // text is laid out at one size at a time
};

// Decodes UTF-8, turning malformed bytes into U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace platform
