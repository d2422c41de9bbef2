/*
 * Checks the recycling of ended tweens by the manager. A tween that has ended may be handed out
 * again as the same object, so the tests compare addresses to see whether that happened. A
 * recycled tween must drop its old delay, target, callback and start value, and handles to its
 * former life must stay dead. A tween that is still held by a caller or owned by a sequence must
 * not be recycled.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenHandle.h"

namespace {

class TweenReuse : public testsupport::TweenFixture {};

// An ended tween is restarted for the next one of its kind: it must start afresh, and what
// was said about the old one must not carry over.
TEST_F(TweenReuse, ARestartedTweenStartsAfreshAndOldHandlesStayEnded) {
    auto& target = Make("Target");
    float first = 0.0f;
    int firstCompletions = 0;
    platform::Tweener<float>& old = FloatTween(first, 1.0f, 0.2f);
    old.SetDelay(0.3f).SetTarget(target).OnComplete([&] { ++firstCompletions; });
    const platform::TweenHandle oldHandle = old.Handle();
    // The delay of 0.3 s and the 0.2 s of movement end at 0.5 s; the sixth frame leaves a margin
    // for rounding.
    Tenths(6);
    ASSERT_EQ(firstCompletions, 1);
    ASSERT_FALSE(oldHandle.IsActive());

    float second = 10.0f;
    platform::Tweener<float>& again = FloatTween(second, 20.0f, 1.0f);
    EXPECT_EQ(&again, &old) << "the ended tween was reused";
    EXPECT_FALSE(oldHandle.IsActive()) << "a handle of the ended tween never sees the new one";
    EXPECT_EQ(oldHandle.Get(), nullptr);
    oldHandle.Kill();
    EXPECT_TRUE(again.IsActive()) << "killing through the old handle leaves the new tween alone";
    EXPECT_FLOAT_EQ(again.Delay(), 0.0f);
    EXPECT_EQ(tweens().Kill(target), 0) << "the old target is not the new tween's";
    Tenths(5);
    // Halfway from 10 to 20 is 15. With the old delay of 0.3 s left in place, only 0.2 s would
    // have been played and the value would be 12.
    EXPECT_NEAR(second, 15.0f, 1e-4f) << "from its own start, with no delay";
    EXPECT_EQ(firstCompletions, 1) << "the old OnComplete is gone";
    EXPECT_EQ(first, 1.0f);
}

TEST_F(TweenReuse, ATweenSomeoneHoldsOrASequenceOwnsIsNeverReused) {
    float a = 0.0f;
    platform::Tweener<float>& held = FloatTween(a, 1.0f, 0.1f);
    // keep looks unused, but it is what holds the tween: it has to stay in scope until the
    // comparison below.
    const auto keep = held.Handle().Get();
    Tenths(2);
    float b = 0.0f;
    EXPECT_NE(&FloatTween(b, 1.0f, 0.1f), &held) << "still held by the caller";

    float c = 0.0f;
    platform::Sequence& sequence = tweens().CreateSequence();
    platform::Tweener<float>& inSequence = FloatTween(c, 1.0f, 0.1f);
    sequence.Append(inSequence);
    // The interval keeps the sequence playing until 1.1 s, so at 0.3 s its tween has finished
    // while its owner has not.
    sequence.AppendInterval(1.0f);
    Tenths(3);
    float d = 0.0f;
    EXPECT_NE(&FloatTween(d, 1.0f, 0.1f), &inSequence) << "the sequence still owns it";
}

// A recoil restarts a punch every salvo; the reused punch swings the same way, from where
// the barrel is now.
TEST_F(TweenReuse, ARestartedPunchSwingsAgainFromWhereTheBarrelIs) {
    platform::Transform& barrel = Make("Barrel").GetTransform();
    float firstSwing = 0.0f;
    for (int salvo = 0; salvo < 3; ++salvo) {
        SCOPED_TRACE(salvo);
        const float rest = static_cast<float>(salvo);
        // The rest position moves with each salvo (0, 1, 2), so a start value left over from the
        // previous punch would show up in the swing.
        barrel.SetLocalPosition({0, 0, rest});
        platform::TransformTweens::PunchPosition(barrel, {0, 0, -0.5f}, 0.4f, 10, 1.0f);
        Tenths(1);
        const float swing = barrel.LocalPosition().z - rest;
        if (salvo == 0) {
            firstSwing = swing;
            // Without this check a punch that never moved would pass, since all swings would be
            // equal at zero.
            EXPECT_NE(swing, 0.0f);
        }
        EXPECT_NEAR(swing, firstSwing, 1e-5f);
        // 0.5 s in total is past the punch's 0.4 s, so it has ended before the next salvo asks for
        // one.
        Tenths(4);
        EXPECT_NEAR(barrel.LocalPosition().z, rest, 1e-5f) << "at rest where it started";
    }
}

}  // namespace
