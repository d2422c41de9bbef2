/*
 * Checks punches, which throw a position out along a vector, swing it back and forth with
 * shrinking strength and return it to where it began. PunchCurve is tested first as plain
 * arithmetic from progress to offset; the fixture tests then run the same curve on transforms
 * through the tween manager. Linear easing is set so that elapsed time and progress agree, and the
 * durations put the end of a swing on every tenth of a second.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "TweenFixture.h"
#include "platform/core/Time.h"
#include "platform/tween/PunchCurve.h"
#include "platform/tween/TransformTweens.h"

using platform::PunchCurve;
using platform::TweenTime;
namespace TransformTweens = platform::TransformTweens;

namespace {

class Punch : public testsupport::TweenFixture {};

// The label tells which moment failed, since one test checks several.
void ExpectVec(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(PunchCurve, SwingsOutShrinksAndRests) {
    // 10 swings a second over 0.5 s: keyframes every 0.1 of progress reach 1, -0.75, 0.5, -0.25, 0.
    const PunchCurve curve({0.0f, 0.0f, -0.5f}, 0.5f, 10, 1.0f);
    // 10 swings a second for 0.5 s.
    ASSERT_EQ(curve.Swings(), 5);
    const float expected[] = {0.0f, 1.0f, -0.75f, 0.5f, -0.25f, 0.0f};
    for (int k = 0; k <= 5; ++k) {
        // Strength shrinks by the same amount at each keyframe, and the sign flips for the swings
        // back.
        EXPECT_NEAR(curve.Offset(k / 5.0f).z, -0.5f * expected[k], 1e-5f) << "keyframe " << k;
    }
    // Half-way through a swing it is half-way between its ends.
    EXPECT_NEAR(curve.Offset(0.5f).z, -0.5f * (-0.75f + 0.5f) / 2.0f, 1e-5f);

    const PunchCurve stiff({1.0f, 0.0f, 0.0f}, 0.5f, 10, 0.0f);
    EXPECT_NEAR(stiff.Offset(0.4f).x, 0.0f, 1e-6f);  // no back swing without elasticity
    // Elasticity scales the backward swings alone: at 0 the keyframe at 0.4 rests at zero, while
    // the forward one at 0.6 still reaches 0.5.
    EXPECT_NEAR(stiff.Offset(0.6f).x, 0.5f, 1e-6f);

    // Short or slow punches still go out and back; huge vibrato is bounded.
    EXPECT_EQ(PunchCurve({1, 0, 0}, 0.25f, 10, 1.0f).Swings(), 2);
    // 0 swings a second would mean no movement, so the count is raised to two: one out, one back.
    EXPECT_EQ(PunchCurve({1, 0, 0}, 1.0f, 0, 1.0f).Swings(), 2);
    // The product is 10^12, more than a 32-bit integer holds, so the limit of 1000 has to apply
    // before the count is converted.
    EXPECT_EQ(PunchCurve({1, 0, 0}, 1e6f, 1000000, 1.0f).Swings(), 1000);
}

TEST_F(Punch, ThrowsTheLocalPositionAndReturnsItOnTime) {
    auto& parent = Make("Parent");
    // The parent is moved away from the origin, so mixing up local and world positions would show.
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& barrel = Make("Barrel", &parent);
    barrel.GetTransform().SetLocalPosition({0.0f, 1.0f, 2.0f});
    bool done = false;
    TransformTweens::PunchPosition(barrel.GetTransform(), {0.0f, 0.0f, -0.5f}, 0.5f, 10, 1.0f)
        .SetEase(platform::Ease::Linear)
        .OnComplete([&] { done = true; });
    // One swing per tenth: the first puts z at 2 - 0.5 = 1.5, the second at 2 + 0.75 * 0.5 =
    // 2.375.
    Tenths(1);
    ExpectVec(barrel.GetTransform().LocalPosition(), {0.0f, 1.0f, 1.5f}, "at the first swing's end");
    Tenths(1);
    ExpectVec(barrel.GetTransform().LocalPosition(), {0.0f, 1.0f, 2.375f}, "back swing");
    Tenths(2);
    EXPECT_FALSE(done);
    Tenths(1);
    EXPECT_TRUE(done);
    // Compared exactly, so that repeated punches leave no drift behind.
    EXPECT_EQ(barrel.GetTransform().LocalPosition(), glm::vec3(0.0f, 1.0f, 2.0f));
}

TEST_F(Punch, KillWithoutCompletingThenPunchingAgainStartsFromTheCurrentPlace) {
    auto& t = Make("Gun").GetTransform();
    TransformTweens::PunchPosition(t, {0.0f, 0.0f, -1.0f}, 0.5f, 10, 1.0f).SetEase(platform::Ease::Linear);
    Tenths(1);
    ExpectVec(t.LocalPosition(), {0.0f, 0.0f, -1.0f}, "thrown");
    // The punch can be found by the transform it moves. The kill leaves z at -1, and the next
    // punch takes that as its place of rest, so it ends at -1 and not at 0. Completing the kill
    // would have brought it back to 0 first.
    tweens().Kill(t);
    TransformTweens::PunchPosition(t, {0.0f, 0.0f, -1.0f}, 0.5f, 10, 1.0f).SetEase(platform::Ease::Linear);
    Tenths(5);
    ExpectVec(t.LocalPosition(), {0.0f, 0.0f, -1.0f}, "rests where the second punch began");
}

TEST_F(Punch, OnScaledTimeItWaitsOutTimeScaleZeroAndOnUnscaledTimeItDoesNot) {
    auto& scaled = Make("Scaled").GetTransform();
    auto& unscaled = Make("Unscaled").GetTransform();
    TransformTweens::PunchPosition(scaled, {1.0f, 0.0f, 0.0f}, 0.4f, 10, 1.0f)
        .SetEase(platform::Ease::Linear);
    TransformTweens::PunchPosition(unscaled, {1.0f, 0.0f, 0.0f}, 0.4f, 10, 1.0f)
        .SetEase(platform::Ease::Linear)
        .SetUpdate(TweenTime::Unscaled);
    // The time scale is global, so it has to be put back to 1 before the test ends or later tests
    // would stand still.
    platform::Time::SetTimeScale(0.0f);
    Tenths(1);
    ExpectVec(scaled.LocalPosition(), {0.0f, 0.0f, 0.0f}, "scaled, stopped");
    ExpectVec(unscaled.LocalPosition(), {1.0f, 0.0f, 0.0f}, "unscaled, first swing");
    Tenths(3);
    ExpectVec(unscaled.LocalPosition(), {0.0f, 0.0f, 0.0f}, "unscaled, at rest");
    platform::Time::SetTimeScale(1.0f);
    // The scaled punch gets its first tenth only now; the time spent at scale zero is not made up
    // for.
    Tenths(1);
    ExpectVec(scaled.LocalPosition(), {1.0f, 0.0f, 0.0f}, "scaled, first swing");
}

}  // namespace
