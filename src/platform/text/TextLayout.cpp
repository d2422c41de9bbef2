/*
 * Turns a UTF-8 string into glyph quads placed inside a box. LayoutText decodes the text,
 * BreakLines cuts it into lines and stores each line's measured width, and LayoutText then uses
 * those widths and the anchor to place the lines from the top down. Measuring and placing both
 * pass the following character to the font, so kerning counts in each.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

struct Line {
    std::u32string text;
    float width = 0.0f;
};

// The last character gets 0 as its follower, so a line's width holds no kerning with the text
// after the break.
float Measure(Font& font, int size, const std::u32string& s) {
    float width = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        width += font.Advance(size, s[i], i + 1 < s.size() ? s[i + 1] : 0);
    }
    return width;
}

// Greedy wrapping: as many words as fit on each line.
std::vector<Line> BreakLines(Font& font, int size, const std::u32string& text, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::u32string paragraph;
    auto flushParagraph = [&](const std::u32string& p) {
        if (!wrap || maxWidth <= 0.0f) {
            lines.push_back({p, Measure(font, size, p)});
            return;
        }
        std::u32string current;
        std::size_t i = 0;
        // The <= gives an empty paragraph, or the empty word after a trailing space, one pass of
        // its own; i = end + 1 then steps past the size and ends the loop.
        while (i <= p.size()) {
            std::size_t end = p.find(U' ', i);
            if (end == std::u32string::npos) {
                end = p.size();
            }
            std::u32string word = p.substr(i, end - i);
            std::u32string candidate = current.empty() ? word : current + U' ' + word;
            if (Measure(font, size, candidate) <= maxWidth) {
                current = std::move(candidate);
            } else {
                if (!current.empty()) {
                    lines.push_back({current, Measure(font, size, current)});
                    current.clear();
                }
                // A word wider than the box breaks between characters.
                while (!word.empty() && Measure(font, size, word) > maxWidth) {
                    // Starting at 1 takes at least one character per pass, even when a single
                    // glyph is wider than the box; with 0 the outer loop would never end.
                    std::size_t fit = 1;
                    while (fit < word.size() && Measure(font, size, word.substr(0, fit + 1)) <= maxWidth) {
                        ++fit;
                    }
                    lines.push_back({word.substr(0, fit), Measure(font, size, word.substr(0, fit))});
                    word.erase(0, fit);
                }
                // The rest of a broken word opens the next line, so the words after it can still
                // join it there.
                current = std::move(word);
            }
            i = end + 1;
        }
        lines.push_back({current, Measure(font, size, current)});
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            flushParagraph(paragraph);
            paragraph.clear();
        } else if (c != U'\r') {
            paragraph.push_back(c);
        }
    }
    // The text after the last '\n' has no break to flush it. Empty text therefore gives one empty
    // line, and "a\n\nb" gives three.
    flushParagraph(paragraph);
    return lines;
}

}  // namespace

TextLayout LayoutText(Font& font, const std::string& text, const TextStyle& style, glm::vec2 boxMin,
                      glm::vec2 boxMax) {
    TextLayout layout;
    // Clamped to the range Font::Atlas uses, so the reported size is that of the atlas to draw
    // with.
    layout.pixelSize = std::clamp(style.pixelSize, 4, 256);
    const int size = layout.pixelSize;
    const FontAtlas& atlas = font.Atlas(size);
    // The descent is negative, so subtracting it adds to the height: ascent 24, descent -6 and gap
    // 2 make 32 at spacing 1.
    const float lineHeight = (atlas.ascent - atlas.descent + atlas.lineGap) * style.lineSpacing;
    const glm::vec2 box = boxMax - boxMin;
    const std::vector<Line> lines = BreakLines(font, size, DecodeUtf8(text), box.x, style.wrap);

    layout.lines = static_cast<int>(lines.size());
    layout.height = lineHeight * static_cast<float>(lines.size());
    for (const Line& line : lines) {
        layout.width = std::max(layout.width, line.width);
    }

    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 5 % 3
    // = 2 and row 5 / 3 = 1.
    const int column = static_cast<int>(style.alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(style.alignment) / 3;     // 0 upper, 1 middle, 2 lower
    float top = boxMax.y;
    if (row == 1) {
        // A box 100 high with 40 of text starts 30 below its top. Text taller than the box makes
        // the difference negative and sticks out equally above and below.
        top = boxMax.y - (box.y - layout.height) * 0.5f;
    } else if (row == 2) {
        top = boxMin.y + layout.height;
    }
    float baseline = top - atlas.ascent;
    for (const Line& line : lines) {
        float pen = boxMin.x;
        if (column == 1) {
            pen += (box.x - line.width) * 0.5f;
        } else if (column == 2) {
            pen += box.x - line.width;
        }
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const char32_t c = line.text[i];
            const char32_t next = i + 1 < line.text.size() ? line.text[i + 1] : 0;
            // A space moves the pen but adds no quad.
            if (c == U' ') {
                pen += font.Advance(size, c, next);
                continue;
            }
            // Glyph moves the pen itself and returns x already placed; its y is relative to the
            // baseline, which is added here.
            GlyphQuad g = font.Glyph(size, c, pen, next);
            g.min.y += baseline;
            g.max.y += baseline;
            layout.glyphs.push_back(g);
        }
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace platform
