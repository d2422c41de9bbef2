/*
 * Reads a font file into memory, checks that its supported characters can be drawn, and packs
 * their glyphs into one coverage atlas per pixel size. Atlas, Glyph and Advance all go through
 * Bake, which builds a size on first use and then answers from its cache. Characters outside the
 * supported range are laid out as a question mark. All sizes share one FreeType face, whose
 * current size Bake changes, and lookups fill caches, so calls on one font must not overlap
 * between threads. DecodeUtf8 stands apart and turns text into the codepoints that the layout
 * calls take.
 */
#include "platform/text/Font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Shared by all fonts, so a version names one atlas in the whole process, whatever its font or
// size. The first atlas baked gets 1.
std::uint64_t nextAtlasVersion = 0;

// Both ends belong to the range, hence the + 1. Per-character arrays are indexed by codepoint
// minus kFirstCodepoint.
constexpr std::size_t kCodepointCount = Font::kLastCodepoint - Font::kFirstCodepoint + 1;
constexpr int kPadding = 1;  // empty texels around each glyph so filtering never bleeds into a neighbour
// Unhinted, so the rendered shape stays close to the outline that boxes and advances are computed
// from. Open checks glyphs with these same flags, so it exercises the drawing that Bake does
// later.
constexpr FT_Int32 kRenderFlags = FT_LOAD_NO_HINTING | FT_LOAD_RENDER;

// The result is used as an array index after subtracting kFirstCodepoint, so the range must go on
// containing the question mark.
char32_t Drawable(char32_t c) {
    return c >= Font::kFirstCodepoint && c <= Font::kLastCodepoint ? c : U'?';
}

// FreeType's own messages for its error codes, taken from its error list.
struct ErrorMessage {
    int code;
    const char* text;
};
#undef FTERRORS_H_
// The error header is read again with these macros, which turn each of its entries into a {code,
// text} row. Its include guard is undefined first, or a second inclusion would produce nothing.
#define FT_ERRORDEF(e, v, s) {v, s},
#define FT_ERROR_START_LIST constexpr ErrorMessage kErrorMessages[] = {
#define FT_ERROR_END_LIST \
    }                     \
    ;
#include FT_ERRORS_H

std::string Describe(FT_Error error) {
    for (const ErrorMessage& m : kErrorMessages) {
        if (m.code == error) {
            return m.text;
        }
    }
    // Codes absent from the list still give a message with their number.
    return fmt::format("FreeType error {}", error);
}

// Called once a file is known not to be regular, so the last case covers what remains, such as a
// socket.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return S_ISFIFO(mode) ? "a pipe" : "a special file";
}

// The whole of a regular file no larger than the cap. Opened without blocking so that a FIFO
// in the font's place cannot stall the game before fstat tells what it is.
bool ReadFontFile(const std::filesystem::path& file, std::vector<unsigned char>& bytes, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = false;
    if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = fmt::format("it is {}, not a regular file", KindOf(info.st_mode));
    } else if (info.st_size == 0) {
        error = "it is empty";
    } else if (static_cast<std::uintmax_t>(info.st_size) > Font::kMaxFileBytes) {
        error = fmt::format("it has {} bytes, more than the {} a font may have", info.st_size,
                            Font::kMaxFileBytes);
    } else {
        // The size comes from fstat on the open descriptor. A read of zero bytes before that many
        // have arrived means the file became shorter, and is treated as a failure.
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        ok = true;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                error = got < 0 ? std::strerror(errno) : "it shrank while being read";
                ok = false;
                break;
            }
            done += static_cast<std::size_t>(got);
        }
    }
    ::close(fd);
    return ok;
}

// A half-open rectangle: x1 and y1 lie just past the last pixel, so widths are plain differences.
// Parts above the baseline have negative y.
struct GlyphBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the pen, y down
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    // An empty box is skipped, not merged: the default box of zeros would otherwise stretch the
    // result to the pen position.
    GlyphBox Union(const GlyphBox& o) const {
        if (o.Empty()) {
            return *this;
        }
        if (Empty()) {
            return o;
        }
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

// A rendered glyph's coverage, rows packed tightly, and where it sits from the pen.
struct GlyphBitmap {
    GlyphBox box;
    std::vector<std::uint8_t> coverage;

    // Copies the pixels, because FreeType reuses the slot for the next glyph it loads. A glyph
    // without pixels, such as a space, gives an empty box and no coverage.
    static GlyphBitmap Take(const FT_GlyphSlotRec& slot) {
        GlyphBitmap out;
        const FT_Bitmap& b = slot.bitmap;
        if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.width == 0 || b.rows == 0) {
            return out;
        }
        const int width = static_cast<int>(b.width);
        const int rows = static_cast<int>(b.rows);
        // bitmap_top counts upwards from the baseline, so its sign is turned. Left 1, top 7, width
        // 5 and 9 rows give the box {1, -7, 6, 2}.
        out.box = {slot.bitmap_left, -slot.bitmap_top, slot.bitmap_left + width, rows - slot.bitmap_top};
        out.coverage.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row) {
            // pitch is the distance in bytes between rows and can be more than the width, so rows
            // are copied one at a time.
            const unsigned char* source = b.buffer + static_cast<std::ptrdiff_t>(row) * b.pitch;
            std::copy_n(source, width, out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * width);
        }
        return out;
    }
};

}  // namespace

// The FreeType face over the file's bytes, which it reads in place and so must outlive it.
struct Font::Face {
    std::vector<unsigned char> bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Face() {
        // The face goes first, because closing the library would free it too and leave this handle
        // dangling. The bytes are released after this body, when nothing reads them any more.
        if (face) {
            FT_Done_Face(face);
        }
        if (library) {
            FT_Done_FreeType(library);
        }
    }
};

// Everything kept for one pixel size. Each entry of `chars` ties a character's place in the atlas
// to its box around the pen and its unrounded advance in pixels.
struct Font::Baked {
    struct Char {
        int atlasX = 0, atlasY = 0;
        GlyphBox box;
        float advance = 0.0f;
    };
    FontAtlas atlas;
    std::vector<Char> chars;
    float scale = 0.0f;  // font units to pixels
    // Kerning of every pair, in pixels, filled on first use (NaN until then): looking it up in
    // the font's tables is the slowest part of laying out text.
    std::vector<float> kerning;
};

// Returns null with `error` filled in when any check fails. The Face owns what has been opened so
// far, so each early return releases it.
std::shared_ptr<Font> Font::Open(const std::filesystem::path& file, std::string& error) {
    auto face = std::make_unique<Face>();
    std::string reason;
    if (!ReadFontFile(file, face->bytes, reason)) {
        error = fmt::format("Font {} cannot be read: {}", file.string(), reason);
        return nullptr;
    }
    const auto fail = [&](const std::string& why) {
        error = fmt::format("Font {} is not a usable font: {}", file.string(), why);
        return nullptr;
    };
    if (const FT_Error e = FT_Init_FreeType(&face->library)) {
        // Cleared so that the destructor does not release a handle from a failed call.
        face->library = nullptr;
        return fail(Describe(e));
    }
    if (const FT_Error e = FT_New_Memory_Face(face->library, face->bytes.data(),
                                              static_cast<FT_Long>(face->bytes.size()), 0, &face->face)) {
        face->face = nullptr;
        return fail(Describe(e));
    }
    FT_Face f = face->face;
    // Bake divides by units_per_EM, so zero has to be refused here.
    if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0) {
        return fail("it has no scalable outlines");
    }
    // Later lookups pass Unicode codepoints, which another character map would match to the wrong
    // glyphs.
    if (FT_Select_Charmap(f, FT_ENCODING_UNICODE) != 0) {
        return fail("it has no Unicode character map");
    }
    // Every glyph that can be baked is drawn once now, so a damaged one is found when the font
    // is loaded (and by the content check) rather than in the middle of a frame.
    if (const FT_Error e = FT_Set_Pixel_Sizes(f, 0, 32)) {
        return fail(Describe(e));
    }
    // A character the font lacks is no failure: FreeType draws its missing-glyph shape instead.
    // Only a glyph that gives an error rejects the font.
    for (char32_t c = kFirstCodepoint; c <= kLastCodepoint; ++c) {
        if (const FT_Error e = FT_Load_Char(f, c, kRenderFlags)) {
            return fail(
                fmt::format("glyph U+{:04X} cannot be drawn: {}", static_cast<unsigned>(c), Describe(e)));
        }
    }
    std::shared_ptr<Font> font(new Font());
    font->file_ = file;
    font->face_ = std::move(face);
    return font;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::string error;
    auto font = Open(file, error);
    if (!font) {
        Log::Error("{}", error);
    }
    return font;
}

// Defined here because deleting a Face or a Baked needs its full definition.
Font::~Font() = default;

// Measures and renders each character, packs the boxes, then copies the coverage into the atlas.
// Each result is its own allocation, so baking another size does not move those already handed
// out.
Font::Baked& Font::Bake(int pixelSize) {
    // Clamped before the lookups, so sizes 300 and 256 share one bake, whose atlas reports 256.
    pixelSize = std::clamp(pixelSize, 4, 256);
    // Laying out text asks for the same size again and again; this skips the map lookup.
    if (last_ && last_->atlas.pixelSize == pixelSize) {
        return *last_;
    }
    if (auto it = baked_.find(pixelSize); it != baked_.end()) {
        last_ = it->second.get();
        return *last_;
    }
    FT_Face f = face_->face;
    auto baked = std::make_unique<Baked>();
    // With 2048 units per em at 32 pixels the scale is 1/64, so an advance of 1024 units is 16
    // pixels.
    baked->scale = static_cast<float>(pixelSize) / static_cast<float>(f->units_per_EM);
    baked->chars.resize(kCodepointCount);
    // If the size cannot be set, boxes and advances are still computed and the atlas stays blank.
    const bool sized = FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) == 0;

    // Boxes and advances come from the outlines in font units, so layout does not depend on
    // how the rasteriser rounds; a box grows only where the rendered coverage reaches past it.
    std::vector<GlyphBitmap> bitmaps(kCodepointCount);
    for (std::size_t i = 0; i < kCodepointCount; ++i) {
        Baked::Char& ch = baked->chars[i];
        const auto codepoint = static_cast<FT_ULong>(kFirstCodepoint + i);
        const FT_UInt index = FT_Get_Char_Index(f, codepoint);
        FT_Fixed advance = 0;
        if (FT_Get_Advance(f, index, FT_LOAD_NO_SCALE, &advance) == 0) {
            ch.advance = static_cast<float>(advance) * baked->scale;
        }
        if (FT_Load_Glyph(f, index, FT_LOAD_NO_SCALE) == 0 && f->glyph->metrics.width > 0 &&
            f->glyph->metrics.height > 0) {
            const FT_Glyph_Metrics& m = f->glyph->metrics;
            const float s = baked->scale;
            // Near edges round down and far edges up, so the box covers the outline. At scale
            // 1/64, a bearing of 100 units and a width of 900 run from 1.56 to 15.63 and become 1
            // and 16.
            ch.box.x0 = static_cast<int>(std::floor(static_cast<float>(m.horiBearingX) * s));
            ch.box.y0 = static_cast<int>(std::floor(static_cast<float>(-m.horiBearingY) * s));
            ch.box.x1 = static_cast<int>(std::ceil(static_cast<float>(m.horiBearingX + m.width) * s));
            ch.box.y1 = static_cast<int>(std::ceil(static_cast<float>(m.height - m.horiBearingY) * s));
        }
        // This load overwrites the glyph slot, so the unscaled metrics have to be read before it.
        if (sized && FT_Load_Glyph(f, index, kRenderFlags) == 0) {
            bitmaps[i] = GlyphBitmap::Take(*f->glyph);
            ch.box = ch.box.Union(bitmaps[i].box);
        }
    }

    // Shelves, tallest glyphs first; the atlas grows until every glyph fits.
    std::vector<std::size_t> order(kCodepointCount);
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Neighbours on a shelf then have similar heights and waste little space. The stable sort
    // keeps equal heights in codepoint order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return baked->chars[a].box.Height() > baked->chars[b].box.Height();
    });
    int side = 256;
    // Each try starts from an empty square of twice the side and assigns the positions afresh,
    // from 256 up to 4096.
    for (;; side *= 2) {
        int x = kPadding;
        int y = kPadding;
        int shelf = 0;
        bool fits = true;
        for (const std::size_t i : order) {
            Baked::Char& ch = baked->chars[i];
            // Starts a new shelf when the glyph and its padding would cross the right edge. At
            // side 256, x 250 and width 10 need 261, so x returns to 1; with y 1 and a shelf 20
            // high, y becomes 22.
            if (x + ch.box.Width() + kPadding > side) {
                x = kPadding;
                y += shelf + kPadding;
                shelf = 0;
            }
            // The second test catches a glyph wider than the whole square, which no new shelf
            // could hold.
            if (y + ch.box.Height() + kPadding > side || ch.box.Width() + 2 * kPadding > side) {
                fits = false;
                break;
            }
            ch.atlasX = x;
            ch.atlasY = y;
            x += ch.box.Width() + kPadding;
            shelf = std::max(shelf, ch.box.Height());
        }
        if (fits || side >= 4096) {
            break;
        }
    }

    FontAtlas& atlas = baked->atlas;
    atlas.width = side;
    atlas.height = side;
    // Zero is no coverage, so padding and unused space stay blank.
    atlas.pixels.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    for (std::size_t i = 0; i < kCodepointCount; ++i) {
        const Baked::Char& ch = baked->chars[i];
        const GlyphBitmap& bitmap = bitmaps[i];
        for (int row = 0; row < bitmap.box.Height(); ++row) {
            // The bitmap can be smaller than its box, so it is placed by the difference of their
            // corners: with box x0 at 1 and bitmap x0 at 2, it starts one texel in.
            const int y = ch.atlasY + bitmap.box.y0 - ch.box.y0 + row;
            const int x = ch.atlasX + bitmap.box.x0 - ch.box.x0;
            if (y < 0 || y >= side || x < 0 || x + bitmap.box.Width() > side) {
                continue;  // only when the atlas hit its largest side and the glyph did not fit
            }
            std::copy_n(bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.box.Width(),
                        bitmap.box.Width(), atlas.pixels.begin() + static_cast<std::ptrdiff_t>(y) * side + x);
        }
    }
    // The horizontal header's metrics, which is what line spacing has always been measured by.
    atlas.pixelSize = pixelSize;
    atlas.ascent = static_cast<float>(f->ascender) * baked->scale;
    atlas.descent = static_cast<float>(f->descender) * baked->scale;
    // FreeType's descender is normally negative, so adding it takes the depth away. A height of
    // 2500, ascender 1900 and descender -500 leave a gap of 100 units.
    atlas.lineGap = static_cast<float>(f->height - f->ascender + f->descender) * baked->scale;
    atlas.version = ++nextAtlasVersion;
    // Taken before the move, which empties `baked` but leaves the object at the same address.
    last_ = baked.get();
    baked_.emplace(pixelSize, std::move(baked));
    return *last_;
}

const FontAtlas& Font::Atlas(int pixelSize) {
    return Bake(pixelSize).atlas;
}

// Places the quad at penX with the baseline at y 0, then moves penX on, so characters must be
// passed in text order. `next` is the character that follows, or 0 for none.
GlyphQuad Font::Glyph(int pixelSize, char32_t codepoint, float& penX, char32_t next) {
    Baked& baked = Bake(pixelSize);
    const Baked::Char& ch = baked.chars[Drawable(codepoint) - kFirstCodepoint];
    const float width = static_cast<float>(baked.atlas.width);
    const float height = static_cast<float>(baked.atlas.height);
    GlyphQuad glyph;
    // Boxes measure y down from the baseline; quads go up.
    glyph.min = {penX + static_cast<float>(ch.box.x0), static_cast<float>(-ch.box.y1)};
    // A box from y0 -7 to y1 2 becomes a quad from -2 to 7.
    glyph.max = {penX + static_cast<float>(ch.box.x1), static_cast<float>(-ch.box.y0)};
    // Atlas rows run downwards, so uvMin is the glyph's top left corner: its v belongs with max.y,
    // and the v of uvMax with min.y.
    glyph.uvMin = {static_cast<float>(ch.atlasX) / width, static_cast<float>(ch.atlasY) / height};
    glyph.uvMax = {static_cast<float>(ch.atlasX + ch.box.Width()) / width,
                   static_cast<float>(ch.atlasY + ch.box.Height()) / height};
    penX += Advance(pixelSize, codepoint, next);
    return glyph;
}

float Font::Advance(int pixelSize, char32_t codepoint, char32_t next) {
    Baked& baked = Bake(pixelSize);
    const char32_t c = Drawable(codepoint);
    float advance = baked.chars[c - kFirstCodepoint].advance;
    if (next) {
        // The table has a slot for each ordered pair, so it is allocated only when a size first
        // needs kerning.
        if (baked.kerning.empty()) {
            baked.kerning.assign(kCodepointCount * kCodepointCount, std::numeric_limits<float>::quiet_NaN());
        }
        const char32_t n = Drawable(next);
        // The row is the left character and the column the right one, since AV and VA can differ.
        float& kern = baked.kerning[(c - kFirstCodepoint) * kCodepointCount + (n - kFirstCodepoint)];
        // NaN marks a pair not yet looked up; zero could not, as it is a normal kerning value.
        if (std::isnan(kern)) {
            FT_Face f = face_->face;
            FT_Vector delta{0, 0};
            // Asked for in font units, so the result does not depend on the pixel size last set on
            // the shared face. A font without kerning gives 0, which is cached too.
            FT_Get_Kerning(f, FT_Get_Char_Index(f, c), FT_Get_Char_Index(f, n), FT_KERNING_UNSCALED, &delta);
            kern = static_cast<float>(delta.x) * baked.scale;
        }
        advance += kern;
    }
    return advance;
}

// Never fails: each byte that does not begin a complete sequence becomes U+FFFD, and decoding
// resumes at the next byte.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        // The top bits of the first byte give the length: 0 is one byte, 110 two, 1110 three and
        // 11110 four. A stray continuation byte gets 0.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > n) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the first byte's payload bits, 0x1F for length 2. For C3 A9 that leaves
        // 3, and (3 << 6) | 0x29 gives U+00E9.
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
            // Skips only the first byte, so a character that cut the sequence short is still
            // decoded: C3 41 gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace platform
