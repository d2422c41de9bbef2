/*
 * Checks that a sequence lays tweens, gaps and callbacks on one timeline and that the manager then
 * plays it as a single tween. The tests build the timeline with chained calls, step frames of 0.1
 * s with Tenths, and compare plain floats that the tweens write through references. Building has
 * to be finished before the first frame, because a sequence that is already playing refuses new
 * parts. The floats and flags are locals captured by reference, so they must outlive the frames
 * that use them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Time.h"

using platform::TweenTime;

namespace {

// In these tests the bare name Sequence means this fixture, which is why the platform's sequences
// are held through auto&.
class Sequence : public testsupport::TweenFixture {};

TEST_F(Sequence, AppendJoinIntervalAndCallbacksKeepTheirPlacesOnTheTimeline) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    std::vector<std::string> log;
    auto& s = tweens().CreateSequence();
    s.Append(FloatTween(a, 1.0f, 1.0f))                    // 0 .. 1
        .Join(FloatTween(b, 1.0f, 0.5f))                   // 0 .. 0.5
        .AppendInterval(0.5f)                              // 1 .. 1.5
        .AppendCallback([&] { log.push_back("1.5"); })     // 1.5
        .Append(FloatTween(c, 1.0f, 1.0f).SetDelay(0.5f))  // waits 1.5 .. 2, moves 2 .. 3
        .InsertCallback(0.25f, [&] { log.push_back("0.25"); })
        .OnComplete([&] { log.push_back("done"); });
    // 1 + 0.5 + (0.5 delay + 1) = 3. The joined tween runs beside the first one and the callbacks
    // take no time, so they add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);

    // No frame lands on 0.25 exactly; the callback runs in the frame that passes it, from 0.2 to
    // 0.3.
    Tenths(3);
    EXPECT_NEAR(a, 0.3f, 1e-5f);
    // b runs for only 0.5 s, so at 0.3 s it has covered 0.3 / 0.5 = 0.6 of its way.
    EXPECT_NEAR(b, 0.6f, 1e-5f);
    EXPECT_EQ(log, std::vector<std::string>{"0.25"});
    Tenths(3);  // 0.6
    EXPECT_FLOAT_EQ(b, 1.0f);
    Tenths(8);  // 1.4
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(log.size(), 1u);
    Tenths(1);  // 1.5
    EXPECT_EQ(log.back(), "1.5");
    Tenths(5);  // 2.0: c's delay is over, it has not moved yet
    EXPECT_EQ(c, 0.0f);
    Tenths(5);  // 2.5
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Tenths(5);  // 3.0
    EXPECT_FLOAT_EQ(c, 1.0f);
    // The callback at 0.25 was added after the one at 1.5, yet it comes first: time decides the
    // order, not the order of the calls.
    EXPECT_EQ(log, (std::vector<std::string>{"0.25", "1.5", "done"}));
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(Sequence, OnUnscaledTimeItPlaysWhileGameTimeStandsStill) {
    float fadeOut = 1.0f;
    float fadeIn = 0.0f;
    bool stopped = false;
    auto& s = tweens().CreateSequence();
    s.Append(FloatTween(fadeOut, 0.0f, 1.0f))
        .Join(FloatTween(fadeIn, 0.8f, 1.0f))
        .SetUpdate(TweenTime::Unscaled);
    s.OnComplete([&] { stopped = true; });
    auto& scaled = tweens().CreateSequence();
    float still = 0.0f;
    // The control: it stays on the default scaled time, so it must not move while the other
    // sequence plays.
    scaled.Append(FloatTween(still, 1.0f, 1.0f));
    platform::Time::SetTimeScale(0.0f);
    Tenths(5);
    EXPECT_NEAR(fadeOut, 0.5f, 1e-5f);
    EXPECT_NEAR(fadeIn, 0.4f, 1e-5f);
    EXPECT_EQ(still, 0.0f);
    Tenths(5);
    EXPECT_TRUE(stopped);
    EXPECT_FLOAT_EQ(fadeIn, 0.8f);
}

TEST_F(Sequence, WaitsForItsDelayAndCanBeEased) {
    float v = 0.0f;
    auto& s = tweens().CreateSequence();
    s.Append(FloatTween(v, 1.0f, 1.0f)).SetDelay(0.5f).SetEase(platform::Ease::InQuad);
    Tenths(4);
    EXPECT_EQ(v, 0.0f);
    Tenths(6);
    // 1.0 s less the delay of 0.5 s is half of the sequence, and InQuad turns 0.5 into 0.5 * 0.5 =
    // 0.25. The inner tween is linear, so the curve comes from the sequence alone.
    EXPECT_NEAR(v, 0.25f, 1e-5f);
}

TEST_F(Sequence, ATweenOfADestroyedTargetIsSkippedAndTheRestPlays) {
    auto& gone = Make("Gone");
    float a = 0.0f;
    float b = 0.0f;
    bool done = false;
    auto& s = tweens().CreateSequence();
    s.Append(FloatTween(a, 1.0f, 1.0f).SetTarget(gone)).Append(FloatTween(b, 1.0f, 1.0f)).OnComplete([&] {
        done = true;
    });
    Tenths(2);
    engine().DestroyImmediate(gone);
    // Together with the first 0.2 s this makes 2.0 s, the full length of both tweens: b keeps its
    // slot from 1 to 2 and does not move forward into the gap.
    Tenths(18);
    EXPECT_NEAR(a, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_TRUE(done);
}

TEST_F(Sequence, NestsAndRefusesBrokenTimelines) {
    float v = 0.0f;
    auto& inner = tweens().CreateSequence();
    inner.Append(FloatTween(v, 1.0f, 0.5f));
    auto& outer = tweens().CreateSequence();
    outer.AppendInterval(0.5f).Append(inner);
    EXPECT_EQ(tweens().ActiveCount(), 1u);  // the inner one now plays inside the outer one
    EXPECT_THROW(outer.Append(outer), std::logic_error);
    // outer already contains inner, so this would close a loop.
    EXPECT_THROW(inner.Append(outer), std::logic_error);
    auto& other = tweens().CreateSequence();
    EXPECT_THROW(other.Append(inner), std::logic_error);  // already in a sequence
    auto& late = FloatTween(v, 2.0f, 1.0f);
    Tenths(1);
    EXPECT_THROW(outer.AppendInterval(1.0f), std::logic_error);  // playing already
    auto& fresh = tweens().CreateSequence();
    EXPECT_THROW(fresh.Append(late), std::logic_error);  // it has begun on its own
    // late writes the same v as the nested tween, so it has to go before inner starts at 0.5 s;
    // otherwise both would set v in the same frames.
    late.Kill();
    Tenths(9);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(Sequence, ACallbackMayKillItsOwnSequence) {
    float after = 0.0f;
    bool completed = false;
    auto& s = tweens().CreateSequence();
    platform::Tween* self = &s;
    // The callback sits at time 0 and kills the sequence while it is being advanced. The 0.3 s
    // played below would be enough for the 0.1 s tween, so an untouched value shows that the rest
    // was dropped.
    s.AppendCallback([self] { self->Kill(); }).Append(FloatTween(after, 1.0f, 0.1f)).OnComplete([&] {
        completed = true;
    });
    Tenths(3);
    EXPECT_EQ(after, 0.0f);
    EXPECT_FALSE(completed);
}

}  // namespace
