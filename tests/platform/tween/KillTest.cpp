/*
 * Checks what ending tweens early does to their values, callbacks and handles. A kill without
 * completing freezes the value where it is and runs no callback; a kill with completing jumps to
 * the end value and runs the callbacks once. Tweens are picked by target, by handle or all
 * together, and time moves in tenths of a second, so a tween of one second from 0 to 1 stands at
 * 0.3 after three steps.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/TweenHandle.h"

namespace {

class TweenKill : public testsupport::TweenFixture {};

TEST_F(TweenKill, ByTargetWithoutCompletingLeavesValuesWhereTheyAre) {
    auto& a = Make("A");
    auto& b = Make("B");
    float va = 0.0f;
    float vb = 0.0f;
    int completions = 0;
    FloatTween(va, 1.0f, 1.0f).SetTarget(a).OnComplete([&] { ++completions; });
    FloatTween(vb, 1.0f, 1.0f).SetTarget(b);
    Tenths(3);
    // Returns how many tweens it ended; the one on the other target runs on to 0.6.
    EXPECT_EQ(tweens().Kill(a), 1);
    Tenths(3);
    EXPECT_NEAR(va, 0.3f, 1e-5f);
    EXPECT_NEAR(vb, 0.6f, 1e-5f);
    EXPECT_EQ(completions, 0);
    // A killed tween is not counted a second time.
    EXPECT_EQ(tweens().Kill(a), 0);
}

TEST_F(TweenKill, ByTargetWithCompletingJumpsToTheEndAndCompletesEvenBeforeTheDelay) {
    auto& a = Make("A");
    float moving = 0.0f;
    float waiting = 5.0f;
    std::vector<std::string> order;
    FloatTween(moving, 1.0f, 1.0f).SetTarget(a).OnComplete([&] { order.push_back("moving"); });
    // At 0.3 s this one is still waiting out its delay of 2 s, yet it must jump from 5 to 9 as
    // well.
    FloatTween(waiting, 9.0f, 1.0f).SetDelay(2.0f).SetTarget(a).OnComplete([&] {
        order.push_back("waiting");
    });
    Tenths(3);
    EXPECT_EQ(tweens().Kill(a, true), 2);
    EXPECT_FLOAT_EQ(moving, 1.0f);
    EXPECT_FLOAT_EQ(waiting, 9.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"moving", "waiting"}));
    // Three more seconds cover the delay and the duration, so a tween that was still alive would
    // complete again here.
    Tenths(30);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(TweenKill, ThroughAHandleAndKillAll) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    const auto handle = FloatTween(a, 1.0f, 1.0f).Handle();
    FloatTween(b, 1.0f, 1.0f);
    FloatTween(c, 2.0f, 1.0f);
    Tenths(5);
    EXPECT_TRUE(handle.IsActive());
    handle.Kill(true);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FLOAT_EQ(a, 1.0f);
    ASSERT_TRUE(handle.Get());
    // The handle still reaches the tween after the kill, so its final state can be read until a
    // later update drops it.
    EXPECT_TRUE(handle.Get()->IsComplete());
    // Without completing: b stays at 0.5 and c at 1.0, half-way to 2.
    tweens().KillAll();
    Tenths(5);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    EXPECT_NEAR(c, 1.0f, 1e-5f);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
    Tenths(1);
    EXPECT_FALSE(handle.Get());  // the manager let go of it
}

TEST_F(TweenKill, AnOnCompleteMayKillOtherTweensOfTheSameFrame) {
    auto& target = Make("T");
    float first = 0.0f;
    float second = 0.0f;
    // This ends within the first tenth, and its callback kills the other tween before that one has
    // been moved. The update under way must skip it, so its value stays exactly 0.
    FloatTween(first, 1.0f, 0.1f).OnComplete([&] { tweens().Kill(target); });
    FloatTween(second, 1.0f, 1.0f).SetTarget(target);
    Tenths(1);
    Tenths(5);
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_EQ(second, 0.0f);
}

TEST_F(TweenKill, KillingASequenceWithCompletingRunsItsRemainingSteps) {
    auto& target = Make("T");
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> order;
    auto& s = tweens().CreateSequence();
    s.Append(FloatTween(x, 1.0f, 1.0f))
        .AppendCallback([&] { order.push_back("middle"); })
        .Append(FloatTween(y, 2.0f, 1.0f))
        .SetTarget(target)
        .OnComplete([&] { order.push_back("done"); });
    Tenths(3);
    // The sequence counts as one tween, whatever it contains. At 0.3 s the first step is under
    // way; completing finishes it, runs the callback in the middle, plays the second step to its
    // end and then reports the whole as done.
    EXPECT_EQ(tweens().Kill(target, true), 1);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"middle", "done"}));
}

}  // namespace
