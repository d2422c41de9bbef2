/*
 * Checks the bounds of the integer and float ranges by drawing many values, and that a seed fixes
 * the sequence. Seeds are constants, so every run draws the same numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

namespace {

TEST(RandomTest, IntegerRangesExcludeTheMaximumAndFloatRangesIncludeBothEnds) {
    platform::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random.Range(3, 7));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(random.Range(5, 5), 5);  // empty range
    EXPECT_EQ(random.Range(5, 6), 5);

    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float v = random.Range(2.0f, 4.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 4.0f);
        // Maps 2 to 4 onto 0 to 1, so a draw of 2.002 counts as 0.001 from the low end.
        lowest = std::min(lowest, (v - 2.0f) / 2.0f);
        highest = std::max(highest, (v - 2.0f) / 2.0f);
    }
    EXPECT_LT(lowest, 1e-3f);
    EXPECT_GT(highest, 1.0f - 1e-3f);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    platform::Random a(99);
    platform::Random b(99);
    platform::Random c(100);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // Different seeds may agree on single draws, so one difference in 100 is enough.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
