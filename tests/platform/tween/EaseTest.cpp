/*
 * Checks the easing curves as pure functions from progress to eased progress: known points against
 * hand-worked values, exact ends, clamping, overshoot, and the names used to look curves up. The
 * loops over all curves count from 0 to InOutBounce, so they rely on the enumerators being
 * consecutive with that one last; a curve added after it would go untested until the bound is
 * moved.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using platform::Ease;
using platform::EaseValue;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the curves' definitions.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
    {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.5f, 0.5f},
    // Back: c = 1.70158; in(t) = (c + 1) t^3 - c t^2.
    {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
    {Ease::OutBack, 0.5f, 1.0f - (2.70158f * 0.125f - 1.70158f * 0.25f)},
    {Ease::InOutBack, 0.5f, 0.5f},
    // Elastic: out(t) = 2^(-10t) sin((10t - 0.75) * 2pi/3) + 1; at 0.5: 1/32 * sin(4.25 * 2pi/3) + 1.
    {Ease::OutElastic, 0.5f, 1.0f + std::sin(4.25f * 2.0f * 3.14159265f / 3.0f) / 32.0f},
    {Ease::InElastic, 0.5f, -std::sin(4.25f * 2.0f * 3.14159265f / 3.0f) / 32.0f},
    {Ease::InOutElastic, 0.5f, 0.5f},
    // Bounce: the first arc 7.5625 t^2 lands at t = 1/2.75; the second peaks at 0.75 at t = 1.5/2.75.
    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
    {Ease::InBounce, 1.0f - 1.5f / 2.75f, 0.25f},
    {Ease::InOutBounce, 0.5f, 0.5f},
};

TEST(Ease, KnownPointsOfEveryCurve) {
    for (const auto& c : kCases) {
        // The tolerance covers float rounding in the sine and power terms. As an example,
        // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << platform::EaseName(c.ease) << " at " << c.t;
    }
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << platform::EaseName(ease);
        // Compared exactly, not nearly: a curve that ended at 0.9999 would leave an animated value
        // just short of its target.
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << platform::EaseName(ease);
        EXPECT_EQ(EaseValue(ease, -3.0f), 0.0f) << platform::EaseName(ease);
        EXPECT_EQ(EaseValue(ease, 7.0f), 1.0f) << platform::EaseName(ease);
        // NaN fails every ordered comparison, so a clamp made of plain comparisons may let it
        // through; the result has to be the start value.
        EXPECT_EQ(EaseValue(ease, std::nanf("")), 0.0f) << platform::EaseName(ease);
    }
}

TEST(Ease, BackAndElasticOvershootWhereOthersDoNot) {
    // By the formula above, 1 - in(0.4) = 1 - (0.173 - 0.272) = 1.099.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f), 1.0f);
    // 0.0216 - 0.0681 = -0.046, a small step back before moving forward.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    // 2^-2 * sin(1.25 * 2pi/3) + 1 = 0.25 * 0.5 + 1 = 1.125.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.2f), 1.0f);
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        EXPECT_LE(EaseValue(Ease::OutQuad, t), 1.0f);
        // The bounce touches 1 where its arcs meet, so rounding may put it a hair above.
        EXPECT_LE(EaseValue(Ease::OutBounce, t), 1.0f + 1e-6f);
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // This also proves the names distinct, since two curves sharing a name could not both come
        // back.
        EXPECT_EQ(platform::ParseEase(platform::EaseName(ease)), ease);
    }
    // Matching is case-sensitive, and an unknown name gives no value instead of a default curve.
    EXPECT_FALSE(platform::ParseEase("outquad").has_value());
    EXPECT_FALSE(platform::ParseEase("").has_value());
}

}  // namespace
