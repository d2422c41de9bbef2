/*
 * Checks how text becomes placed glyph quads: a font bakes an atlas for a size, and LayoutText
 * turns a string, a style and a box into lines of quads with y growing upwards. Positions are
 * compared with a few units of slack, since a glyph's ink does not fill its whole advance.
 * Decoding of UTF-8, including malformed bytes, is tested apart from any font.
 */
#include <gtest/gtest.h>

#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "support/LogCapture.h"

namespace {

using platform::TextAnchor;
using platform::TextStyle;

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextLayoutTest : public ::testing::Test {
protected:
    // Loaded anew for each test, as gtest builds a fixture object per test. It is null if the font
    // cannot be loaded, so the tests assert it before using it.
    std::shared_ptr<platform::Font> font = platform::Font::Load(kFontFile);
};

TEST_F(TextLayoutTest, BakesGlyphsWithCoverage) {
    ASSERT_TRUE(font);
    const platform::FontAtlas& atlas = font->Atlas(32);
    EXPECT_GT(atlas.ascent, 20.0f);
    EXPECT_LT(atlas.descent, 0.0f);
    const auto inked =
        std::count_if(atlas.pixels.begin(), atlas.pixels.end(), [](auto p) { return p > 128; });
    EXPECT_GT(inked, 5000);               // real glyph shapes, not an empty image
    // The addresses are compared: a second request for the same size must return the same atlas,
    // not an equal copy.
    EXPECT_EQ(&font->Atlas(32), &atlas);  // baked once per size
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    ASSERT_TRUE(font);
    const glm::vec2 min(0, 0);
    const glm::vec2 max(400, 200);
    TextStyle style;
    // Keeps the word on one line, so the first and last quads are its left and right ends.
    style.wrap = false;
    for (const TextAnchor anchor :
         {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        style.alignment = anchor;
        const auto layout = platform::LayoutText(*font, "Railguard", style, min, max);
        // One quad for each of the nine letters.
        ASSERT_EQ(layout.glyphs.size(), 9u);
        const float left = layout.glyphs.front().min.x;
        const float right = layout.glyphs.back().max.x;
        if (anchor == TextAnchor::UpperLeft) {
            EXPECT_NEAR(left, 0.0f, 4.0f);
            // The top of the box is at 200, so the first line of upper text lies just below that.
            EXPECT_LT(layout.glyphs.front().max.y, 200.0f + 0.5f);
            EXPECT_GT(layout.glyphs.front().max.y, 160.0f);
        } else if (anchor == TextAnchor::MiddleCenter) {
            EXPECT_NEAR((left + right) / 2.0f, 200.0f, 4.0f);
        } else {
            EXPECT_NEAR(right, 400.0f, 4.0f);
            EXPECT_LT(layout.glyphs.front().min.y, 20.0f);
        }
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndHonoursNewlines) {
    ASSERT_TRUE(font);
    TextStyle style;
    const auto narrow = platform::LayoutText(*font, "armed trains fight in waves", style, {0, 0}, {150, 400});
    EXPECT_GE(narrow.lines, 3);
    EXPECT_LE(narrow.width, 150.0f);
    for (const auto& g : narrow.glyphs) {
        // Ink may stick out a little past the measured width, hence 152 for a box of 150.
        EXPECT_LE(g.max.x, 152.0f);
    }
    // There is no space to wrap at, so the word has to be split between letters to fit a width of
    // 60.
    const auto longWord = platform::LayoutText(*font, "Supercalifragilistic", style, {0, 0}, {60, 400});
    EXPECT_GE(longWord.lines, 3);
    const auto newline = platform::LayoutText(*font, "one\ntwo", style, {0, 0}, {1000, 400});
    EXPECT_EQ(newline.lines, 2);
    style.wrap = false;
    // The same text and box as in the first case; without wrapping it runs past the edge on a
    // single line.
    EXPECT_EQ(platform::LayoutText(*font, "armed trains fight in waves", style, {0, 0}, {150, 400}).lines, 1);
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    // C3 A9 carries the bits 00011 and 101001, which join to E9.
    EXPECT_EQ(platform::DecodeUtf8("a\xC3\xA9"), U"a\u00E9");
    EXPECT_EQ(platform::DecodeUtf8("\xE2\x82\xAC"), U"\u20AC");
    // A lead byte with nothing after it becomes one replacement character, without reading past
    // the end.
    EXPECT_EQ(platform::DecodeUtf8("x\xC3"), U"x\uFFFD");
    // FF cannot start a sequence; it is replaced alone and the letter after it is kept.
    EXPECT_EQ(platform::DecodeUtf8("\xFFy"), U"\uFFFDy");
}

}  // namespace
