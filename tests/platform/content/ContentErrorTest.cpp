/*
 * Checks how long text is shortened: Excerpt keeps up to 80 bytes by default and adds "…" when it
 * cuts, and ToString limits an oversized message in the same manner.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentError.h"

using platform::ContentError;
using platform::Excerpt;

TEST(ContentError, ExcerptsKeepShortTextAndCutLongTextWithoutSplittingACharacter) {
    EXPECT_EQ(Excerpt("short"), "short");
    EXPECT_EQ(Excerpt(std::string(80, 'a')), std::string(80, 'a'));
    EXPECT_EQ(Excerpt(std::string(81, 'a')), std::string(80, 'a') + "…");
    // "é" is two bytes; the cut at 80 would fall between them.
    const std::string accented = std::string(79, 'a') + "é" + "tail";
    // The two bytes of "é" are the 80th and 81st, so the whole character goes and 79 bytes remain.
    EXPECT_EQ(Excerpt(accented), std::string(79, 'a') + "…");
}

TEST(ContentError, AMessageQuotingAHugeValueIsCutWhenPrinted) {
    const ContentError error{"sounds/clips/Boom.json", "/layers/0", "bad value " + std::string(1 << 20, 'x')};
    const std::string text = error.ToString();
    EXPECT_LT(text.size(), 1100u);
    EXPECT_EQ(text.rfind("sounds/clips/Boom.json: /layers/0: bad value xxx", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - std::string("…").size()), "…");
}
