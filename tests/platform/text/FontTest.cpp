/*
 * Checks that loading a font either gives a usable font or fails with one logged error naming the
 * file and the reason. A table feeds in missing, cut, damaged and non-regular files, and a seeded
 * loop then alters bytes of a real font and lays out text with the copies that still load. The
 * last tests pin down the difference between Load, which logs, and Open, which hands back the
 * reason, and the exact metrics, kerning and glyph boxes of the default font.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/text/Font.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// The tests need this font installed, and the metrics expected further down are those of this very
// file.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Opened as binary so the bytes arrive unchanged. A missing file gives an empty string, not an
// error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The seed is fixed and the generator's sequence is set by the C++ standard, so the same size
// gives the same bytes on every run.
std::string Garbage(std::size_t size) {
    std::mt19937 random(11);
    std::string bytes(size, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(random());
    }
    return bytes;
}

// The real font with a stretch of its tables overwritten, headers left intact.
std::string Damaged() {
    std::string bytes = ReadAll(kFontFile);
    const std::string noise = Garbage(bytes.size() / 2);
    // Replaces the middle half and keeps the length: in a file of 1000 bytes, 250 to 749 become
    // noise. Offsets and sizes in the header still point inside the file, so the damage shows up
    // only when the tables are read.
    bytes.replace(bytes.size() / 4, noise.size(), noise);
    return bytes;
}

struct BrokenFont {
    // Ends up in the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    // Puts the broken font at `path` (or leaves it missing) and returns the path to load.
    std::function<std::filesystem::path(const std::filesystem::path& path)> make;
    // A part of the expected error, enough to tell the causes apart.
    const char* reason;
};

// Keeps gtest from printing the function object's bytes in the test's description.
void PrintTo(const BrokenFont& font, std::ostream* out) {
    *out << font.name;
}

std::string CaseName(const ::testing::TestParamInfo<BrokenFont>& info) {
    return info.param.name;
}

class BrokenFontTest : public ::testing::TestWithParam<BrokenFont> {};

// Load must return nothing and log exactly once. A crash or an endless read would end or stall the
// test program itself, so reaching the checks is part of the result.
TEST_P(BrokenFontTest, IsAnErrorNamingTheFileNeverACrashOrAHang) {
    testsupport::TempFolder folder;
    // The path comes from the case and not from the folder, since some cases name a system file
    // and leave the temporary path unused.
    const std::filesystem::path file = GetParam().make(folder.Path() / "font.ttf");
    testsupport::LogCapture log;
    EXPECT_FALSE(platform::Font::Load(file));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(file.string()), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(GetParam().reason), std::string::npos) << log.errors[0];
}

// The cases cover three stages of loading: paths that are not regular files, files refused for
// their size, and contents that do not parse as a font. Folders, pipes and devices must be
// recognised before reading, because /dev/zero has no end and a pipe without a writer blocks.
INSTANTIATE_TEST_SUITE_P(
    Fonts, BrokenFontTest,
    ::testing::Values(
        BrokenFont{"Missing", [](const std::filesystem::path& p) { return p; }, "No such file"},
        BrokenFont{"Empty",
                   [](const std::filesystem::path& p) {
                       Write(p, "");
                       return p;
                   },
                   "it is empty"},
        BrokenFont{"TruncatedToItsHeader",
                   [](const std::filesystem::path& p) {
                       // The start of the header survives, but the tables it points to lie beyond
                       // the end of the file.
                       Write(p, ReadAll(kFontFile).substr(0, 200));
                       return p;
                   },
                   "not a usable font"},
        BrokenFont{"TruncatedToHalf",
                   [](const std::filesystem::path& p) {
                       const std::string bytes = ReadAll(kFontFile);
                       Write(p, bytes.substr(0, bytes.size() / 2));
                       return p;
                   },
                   "not a usable font"},
        BrokenFont{"DamagedTables",
                   [](const std::filesystem::path& p) {
                       Write(p, Damaged());
                       return p;
                   },
                   "not a usable font"},
        BrokenFont{"GarbageBytes",
                   [](const std::filesystem::path& p) {
                       Write(p, Garbage(64 * 1024));
                       return p;
                   },
                   "not a usable font"},
        BrokenFont{"Text",
                   [](const std::filesystem::path&) { return std::filesystem::path("/etc/hostname"); },
                   "not a usable font"},
        BrokenFont{"Folder",
                   [](const std::filesystem::path& p) {
                       std::filesystem::create_directory(p);
                       return p;
                   },
                   "a folder, not a regular file"},
        BrokenFont{"Device", [](const std::filesystem::path&) { return std::filesystem::path("/dev/zero"); },
                   "a device, not a regular file"},
        BrokenFont{"Pipe",
                   [](const std::filesystem::path& p) {
                       ::mkfifo(p.c_str(), 0600);
                       return p;
                   },
                   "a pipe, not a regular file"},
        BrokenFont{"TooLarge",
                   [](const std::filesystem::path& p) {
                       std::filesystem::copy_file(kFontFile, p);
                       // The font in front is intact, so one byte over the limit is the reason for
                       // the refusal.
                       std::filesystem::resize_file(p, platform::Font::kMaxFileBytes + 1);
                       return p;
                   },
                   "more than the"}),
    CaseName);

// Copies of the real font with a few bytes changed anywhere: each is either refused at load or
// bakes and lays out text like any font (under the sanitizers, without a fault).
TEST(FontTest, MutatedCopiesAreRefusedOrDrawnNeverAFault) {
    const std::string original = ReadAll(kFontFile);
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "mutated.ttf";
    // A fixed seed makes a failing copy come back on the next run.
    std::mt19937 random(5);
    // Counted to be compared with the number of logged errors after the loop.
    int refused = 0;
    testsupport::LogCapture log;
    for (int copy = 0; copy < 48; ++copy) {
        std::string bytes = original;
        // The tables a rasteriser trusts most sit near the front; aim half the changes there.
        const std::size_t span = copy % 2 ? bytes.size() : 4096;
        // Odd copies may change any byte, even ones only the first 4096, so the font must be at
        // least that long for the index to stay inside the string. The same byte may be hit twice,
        // so eight is the upper limit of changed bytes.
        for (int change = 0; change < 8; ++change) {
            bytes[random() % span] = static_cast<char>(random());
        }
        Write(file, bytes);
        const auto font = platform::Font::Load(file);
        if (!font) {
            ++refused;
            continue;
        }
        // Loading does not prove that the outlines are sound, so every glyph in the range is also
        // requested at a small and a large size.
        for (const int size : {12, 40}) {
            float pen = 0.0f;
            for (char32_t c = platform::Font::kFirstCodepoint; c <= platform::Font::kLastCodepoint; ++c) {
                // The neighbour is the next codepoint. For the last one it lies just outside the
                // range, so kerning against a character that has no glyph in the atlas is covered
                // too.
                const platform::GlyphQuad q = font->Glyph(size, c, pen, c + 1);
                EXPECT_TRUE(std::isfinite(q.min.x) && std::isfinite(q.max.y));
            }
        }
    }
    // A refused copy logs one error and an accepted one none, even while its glyphs are drawn.
    EXPECT_EQ(static_cast<int>(log.errors.size()), refused);
}

// Open leaves reporting to its caller: the reason comes back in the string and the log stays
// empty.
TEST(FontTest, OpenGivesTheReasonWithoutLogging) {
    testsupport::LogCapture log;
    std::string error;
    EXPECT_FALSE(platform::Font::Open("/dev/zero", error));
    EXPECT_EQ(error, "Font /dev/zero cannot be read: it is a device, not a regular file");
    EXPECT_TRUE(log.errors.empty());
    // Emptied so that the check below sees what the successful call left there, not the previous
    // reason.
    error.clear();
    const auto font = platform::Font::Open(kFontFile, error);
    ASSERT_TRUE(font);
    EXPECT_EQ(error, "");
    EXPECT_EQ(font->File(), kFontFile);
}

// The layout the interface was tuned with: advances, kerning, boxes and line metrics of the
// default font at the sizes it is drawn at.
TEST(FontTest, KeepsTheMetricsTextIsLaidOutWith) {
    const auto font = platform::Font::Load(kFontFile);
    ASSERT_TRUE(font);
    const platform::FontAtlas& atlas = font->Atlas(32);
    // Font measures are scaled by size / 2048, which is 1/64 at size 32: the ascent is 1901 / 64 =
    // 29.70 and the descent -483 / 64 = -7.55, negative because it lies below the baseline.
    EXPECT_NEAR(atlas.ascent, 1901.0f * 32 / 2048, 1e-3f);
    EXPECT_NEAR(atlas.descent, -483.0f * 32 / 2048, 1e-3f);
    EXPECT_FLOAT_EQ(atlas.lineGap, 0.0f);
    EXPECT_NEAR(font->Advance(32, U'W'), 2025.0f * 32 / 2048, 1e-3f);
    // "AV" is kerned closer than "A" followed by "A".
    EXPECT_LT(font->Advance(32, U'A', U'V'), font->Advance(32, U'A', U'A'));
    // Subtracting the advance without a neighbour leaves just the kerning of the pair, -131 / 64 =
    // -2.05.
    EXPECT_NEAR(font->Advance(32, U'A', U'V') - font->Advance(32, U'A'), -131.0f * 32 / 2048, 1e-3f);
    float pen = 10.0f;
    // With the pen at 10 the box starts at 13, so the glyph's own left margin is included. It
    // stands on the baseline at 0 and reaches up to 24, which shows that y grows upwards.
    const platform::GlyphQuad h = font->Glyph(32, U'H', pen);
    EXPECT_FLOAT_EQ(h.min.x, 13.0f);
    EXPECT_FLOAT_EQ(h.min.y, 0.0f);
    EXPECT_FLOAT_EQ(h.max.y, 24.0f);
    EXPECT_FLOAT_EQ(h.max.x, 31.0f);
    // The quad's texels hold the glyph's ink, and a full-height stem of it at the left.
    const int x = static_cast<int>(h.uvMin.x * static_cast<float>(atlas.width) + 1.5f);
    // The column x is one texel inside the left edge. Adding 1.5 before cutting off the fraction
    // absorbs rounding: an edge at 40.0 or 39.9999 gives 41 both times.
    int inked = 0;
    for (int y = static_cast<int>(h.uvMin.y * static_cast<float>(atlas.height));
         y < static_cast<int>(h.uvMax.y * static_cast<float>(atlas.height)); ++y) {
        // The comparison adds 1 for a texel that is more than half covered and 0 otherwise.
        inked += atlas.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.width) +
                              static_cast<std::size_t>(x)] > 128;
    }
    // The box is 24 high, so two rows may be faint at the ends of the stem.
    EXPECT_GE(inked, 22);
}

}  // namespace
