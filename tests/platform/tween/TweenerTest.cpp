/*
 * Checks single tweens from creation to their end: easing, delay, duration, time scale, their
 * place in the frame, and what happens when the target is destroyed. A tween reads its start
 * through a getter when its delay is over, then writes through a setter once per frame until it
 * ends. Most tests use FloatTween, which sets a linear ease, so that the expected value is simply
 * the fraction of time played. Frames are stepped by hand, and nothing moves between them.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "TweenFixture.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenHandle.h"

using platform::Ease;
using platform::TweenTime;

namespace {

// Here the bare name Tweener means this fixture; the platform's class template needs its
// namespace.
class Tweener : public testsupport::TweenFixture {};

TEST_F(Tweener, MovesAlongItsEaseAndEndsExactlyOnTheEndValueOnce) {
    float value = 2.0f;
    int completions = 0;
    FloatTween(value, 4.0f, 1.0f).OnComplete([&] { ++completions; });
    Tenths(3);
    // 0.3 of the way from 2 to 4 is 2 + 0.3 * 2 = 2.6.
    EXPECT_NEAR(value, 2.6f, 1e-5f);
    Tenths(7);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
    // These frames lie past the end and would reveal a second completion.
    Tenths(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().ActiveCount(), 0u);

    float eased = 0.0f;
    FloatTween(eased, 1.0f, 1.0f).SetEase(Ease::OutQuad);
    Tenths(5);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(eased, 0.75f, 1e-5f);
}

TEST_F(Tweener, DefaultEaseIsTheManagersAndNewTweensTakeIt) {
    float value = 0.0f;
    // Made directly through the manager, because FloatTween would replace the default ease with
    // Linear.
    auto& t = tweens().To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_EQ(t.GetEase(), Ease::OutQuad);
    tweens().SetDefaultEase(Ease::InCubic);
    auto& u = tweens().To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_EQ(u.GetEase(), Ease::InCubic);
}

TEST_F(Tweener, ReadsItsStartValueWhenTheDelayEnds) {
    float value = 0.0f;
    FloatTween(value, 10.0f, 1.0f).SetDelay(0.5f);
    Tenths(2);
    EXPECT_EQ(value, 0.0f);
    value = 5.0f;  // changed during the delay: the tween starts from here
    Tenths(3);     // 0.5 s: the delay has just passed
    EXPECT_FLOAT_EQ(value, 5.0f);
    Tenths(5);
    // Halfway from 5 to 10. Had the start been read when the tween was made, this would be 5.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    Tenths(5);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(Tweener, ZeroOrBadDurationsJumpToTheEndOnTheFirstFrame) {
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for duration <= 0 does not catch it.
    for (float duration : {0.0f, -1.0f, std::nanf("")}) {
        float value = 1.0f;
        bool done = false;
        FloatTween(value, 3.0f, duration).OnComplete([&] { done = true; });
        // A frame of no length is enough: the jump to the end does not depend on time passing.
        Step(0.0f);
        EXPECT_FLOAT_EQ(value, 3.0f) << duration;
        EXPECT_TRUE(done) << duration;
    }
}

TEST_F(Tweener, ScaledTweensStopWithTimeScaleZeroAndUnscaledOnesGoOn) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    FloatTween(scaled, 1.0f, 1.0f);
    FloatTween(unscaled, 1.0f, 1.0f).SetUpdate(TweenTime::Unscaled);
    platform::Time::SetTimeScale(0.0f);
    Tenths(4);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.4f, 1e-5f);
    platform::Time::SetTimeScale(0.5f);
    Tenths(2);
    // Two frames at half speed count as 2 * 0.1 * 0.5 = 0.1 s, and the four frames at scale zero
    // added nothing.
    EXPECT_NEAR(scaled, 0.1f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.6f, 1e-5f);
}

// Sees the value between the frame's updates and its late updates.
class Watcher : public platform::Behaviour {
public:
    // Must be set before the first frame, since both callbacks read through it without a check.
    float* value = nullptr;
    // -1 is a value the tween never gives, so a callback that did not run cannot pass for one that
    // saw 0.
    float inUpdate = -1.0f;
    float inLateUpdate = -1.0f;
    void OnUpdate() override { inUpdate = *value; }
    void OnLateUpdate() override { inLateUpdate = *value; }
};

TEST_F(Tweener, AdvancesAfterUpdatesAndBeforeLateUpdates) {
    float value = 0.0f;
    auto& watcher = Make("Watcher").AddComponent<Watcher>();
    watcher.value = &value;
    FloatTween(value, 1.0f, 1.0f);
    Tenths(1);
    EXPECT_EQ(watcher.inUpdate, 0.0f);
    EXPECT_NEAR(watcher.inLateUpdate, 0.1f, 1e-5f);
}

TEST_F(Tweener, ATweenMadeInAnOnCompleteStartsOnTheNextFrame) {
    float a = 0.0f;
    float b = 0.0f;
    FloatTween(a, 1.0f, 0.1f).OnComplete([&] { FloatTween(b, 1.0f, 1.0f); });
    Tenths(1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    // b's tween is born while the tweens are being advanced. If it were moved in that same frame,
    // b would already be 0.1.
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(tweens().ActiveCount(), 1u);
    Tenths(1);
    EXPECT_NEAR(b, 0.1f, 1e-5f);
}

TEST_F(Tweener, EndsSilentlyWhenItsTargetIsDestroyed) {
    auto& object = Make("Target");
    auto& transform = object.GetTransform();
    int sets = 0;
    bool completed = false;
    // No SetTarget call is needed here: the transform handed to To also ties the tween to its
    // object.
    auto& t = tweens()
                  .To(transform, &platform::Transform::LocalPosition, &platform::Transform::SetLocalPosition,
                      glm::vec3(1.0f), 1.0f)
                  .OnComplete([&] { completed = true; });
    const auto handle = t.Handle();
    // The getter is a constant and the setter only counts, so sets equals the number of frames in
    // which the tween moved.
    tweens().To<float>([] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 1.0f).SetTarget(object);
    Tenths(2);
    EXPECT_EQ(sets, 2);
    engine().Destroy(object);
    Tenths(1);  // destroyed at the end of this frame, after the tweens moved
    EXPECT_EQ(sets, 3);
    // Twenty frames go well past the 1 s duration, so a surviving tween would have completed by
    // now.
    Tenths(20);
    EXPECT_EQ(sets, 3);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(Tweener, TweensVectorsAndColoursComponentWise) {
    glm::vec3 position(0.0f);
    glm::vec4 colour(1.0f, 0.0f, 0.0f, 1.0f);
    tweens()
        .To<glm::vec3>([&] { return position; }, [&](glm::vec3 v) { position = v; }, {2.0f, -4.0f, 6.0f},
                       1.0f)
        .SetEase(Ease::Linear);
    tweens()
        .To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, {0.0f, 1.0f, 0.0f, 0.0f},
                       1.0f)
        .SetEase(Ease::Linear);
    Tenths(5);
    EXPECT_NEAR(position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(position.y, -2.0f, 1e-5f);
    EXPECT_NEAR(position.z, 3.0f, 1e-5f);
    EXPECT_NEAR(colour.x, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.y, 0.5f, 1e-5f);
    // Alpha is blended like the other components: halfway from 1 to 0.
    EXPECT_NEAR(colour.w, 0.5f, 1e-5f);
}

}  // namespace
