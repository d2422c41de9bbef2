/*
 * Checks that colours blend linearly between neighbouring keys, stay constant before the first key
 * and after the last, and that a gradient with no keys or one key still gives a colour.
 */
#include <gtest/gtest.h>

#include "platform/render/Gradient.h"

namespace {

using platform::Color;
using platform::Gradient;

TEST(GradientTest, BlendsBetweenKeysAndHoldsOutsideThem) {
    // In order of time the keys are red at 0.25 and blue at 0.75, so t = 0.5 is halfway and gives
    // (0.5, 0, 0.5, 1).
    const Gradient g({{0.75f, Color(0, 0, 1, 1)}, {0.25f, Color(1, 0, 0, 1)}});  // unsorted on purpose
    struct Case {
        float t;
        Color expected;
    } cases[] = {
        {-1.0f, Color(1, 0, 0, 1)},      {0.0f, Color(1, 0, 0, 1)},  {0.25f, Color(1, 0, 0, 1)},
        {0.5f, Color(0.5f, 0, 0.5f, 1)}, {0.75f, Color(0, 0, 1, 1)}, {2.0f, Color(0, 0, 1, 1)},
    };
    for (const Case& c : cases) {
        const Color got = g.Evaluate(c.t);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << "t=" << c.t << " channel " << i;
        }
    }
}

TEST(GradientTest, EmptyIsWhiteAndOneKeyIsFlat) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color(1.0f));
    const Gradient one({{0.5f, Color(0.2f, 0.3f, 0.4f, 0.5f)}});
    EXPECT_EQ(one.Evaluate(0.0f), one.Evaluate(1.0f));
    EXPECT_EQ(one.Evaluate(1.0f), Color(0.2f, 0.3f, 0.4f, 0.5f));
}

}  // namespace
