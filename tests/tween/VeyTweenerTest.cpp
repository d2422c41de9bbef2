/*
 * Drives a tweener with fixed time steps and checks the pose, progress, direction and finish calls
 * that result. The tests add items to a stopped tweener, then either play it and advance the
 * engine frame by frame, or set the progress directly and read the pose at once without a frame.
 * One parameterised test covers the play modes; the others cover delay, speed, time scale,
 * switching off, item windows, curves and the kinds of item. Steps of 0.25 s over the default
 * one-second play are exact in binary, which is why many positions can be compared with plain
 * equality.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "tween/VeyTweener.h"

namespace {

using railguard::TweenData;
using railguard::TweenKind;
using railguard::VeyTweener;
using Mode = VeyTweener::AnimTypeEnum;

std::unique_ptr<TweenData> Item(TweenKind kind) {
    return std::make_unique<TweenData>(kind);
}

// Only x differs between the two ends; y and z are zero at both, so the item also holds the object
// at zero on those axes.
std::unique_ptr<TweenData> MoveX(float from, float to) {
    auto item = Item(TweenKind::Position);
    item->fromVector3 = {from, 0, 0};
    item->toVector3 = {to, 0, 0};
    return item;
}

class VeyTweenerTest : public testsupport::EngineFixture {
protected:
    // A stopped tweener that does not play by itself, moving its own object along x from 0 to 10.
    VeyTweener& MakeTweener(platform::SceneObject& object) {
        auto& tweener = object.AddComponent<VeyTweener>();
        // The flag has to be cleared before the stop, because a stop switches the component off
        // only when it does not play on enable. What follows in a test then starts from a tweener
        // that is off until it is played.
        tweener.SetPlayOnEnable(false);
        tweener.Stop();
        return tweener;
    }
    float X(const platform::SceneObject& object) const { return object.GetTransform().LocalPosition().x; }
};

// A play mode, and where the object is after each 0.25 s frame of a forward play from 0.
struct PlayModeCase {
    const char* name;
    Mode mode;
    // One expected x for each frame; the length of this list also sets how many frames the test
    // runs.
    std::vector<float> xs;
    // How many times the finish listener is called over all those frames, not just whether it is
    // called.
    int finishes;
};

class VeyTweenerPlayModeTest : public VeyTweenerTest, public ::testing::WithParamInterface<PlayModeCase> {};

TEST_P(VeyTweenerPlayModeTest, PosesTheItemsAtEveryStep) {
    platform::SceneObject& object = Make();
    VeyTweener& tweener = MakeTweener(object);
    tweener.SetAnimType(GetParam().mode);
    tweener.AddTween(MoveX(0, 10), false);
    int finishes = 0;
    tweener.AddOnFinish([&finishes] { ++finishes; });
    // With a reset asked for, the second argument is the progress the play begins from. Without a
    // reset it is not used, as the one-shot test shows.
    tweener.Play(true, 0.0f);
    std::vector<float> xs;
    for (std::size_t i = 0; i < GetParam().xs.size(); ++i) {
        Step(0.25f);
        xs.push_back(X(object));
    }
    EXPECT_EQ(xs, GetParam().xs);
    EXPECT_EQ(finishes, GetParam().finishes);
}

// Each frame adds a quarter of the way, 2.5 of 10. Once reaches 10 on the fourth frame, finishes a
// single time and stays there through the two extra frames. Ping-pong turns at 10 on the fourth
// frame and at 0 on the eighth, so the ninth climbs to 2.5 again. The repeating modes never report
// a finish.
INSTANTIATE_TEST_SUITE_P(
    Modes, VeyTweenerPlayModeTest,
    ::testing::Values(PlayModeCase{"Once", Mode::One, {2.5f, 5, 7.5f, 10, 10, 10}, 1},
                      // The end pose shows for the frame the loop jumps back.
                      PlayModeCase{"Loop", Mode::Loop, {2.5f, 5, 7.5f, 10, 2.5f, 5}, 0},
                      PlayModeCase{
                          "PingPong", Mode::PingPong, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VeyTweenerTest, OncePlayedStopsRaisesItsOneShotFinishAndReversesDownToZero) {
    platform::SceneObject& object = Make();
    VeyTweener& tweener = MakeTweener(object);
    tweener.AddTween(MoveX(0, 10), false);
    calls.Clear();
    tweener.AddOnFinish([this] { calls.Add("first"); });
    tweener.PlayReverse(true, 1.0f);
    // No frame has run yet: a play with reset poses the items at its starting progress straight
    // away.
    EXPECT_EQ(X(object), 10.0f);
    Frames(4, 0.25f);
    EXPECT_EQ(X(object), 0.0f);
    EXPECT_FALSE(tweener.IsPlaying());
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(tweener.Enabled()) << "a stop switches off a tweener that does not play on enable";

    // The listener went with the finish; a play without reset from the end finishes on its next step.
    tweener.SetProgress(1.0f);
    // The progress of 1 set above stands because no reset is asked for. The forward play is
    // therefore already at its end, and a single step is enough to finish it.
    tweener.Play(false, 0.0f);
    tweener.SetOnFinish([this] { calls.Add("second"); });
    Step(0.25f);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(VeyTweenerTest, DelaySpeedAndAZeroDuration) {
    platform::SceneObject& object = Make();
    VeyTweener& tweener = MakeTweener(object);
    tweener.AddTween(MoveX(0, 10), false);
    tweener.SetSpeedMultiplier(2.0f);
    tweener.SetDelay(0.5f);
    tweener.Play(true, 0.0f);
    // The delay runs at plain speed: two frames of 0.25 s use up the 0.5 s. If the multiplier
    // shortened it too, the object would already have moved by the second frame. After it, each
    // frame counts double, so x goes 5, then 10.
    Frames(2, 0.25f);
    EXPECT_EQ(X(object), 0.0f) << "waiting out the delay";
    Step(0.25f);
    EXPECT_EQ(X(object), 5.0f);
    Step(0.25f);
    EXPECT_EQ(X(object), 10.0f);
    EXPECT_FALSE(tweener.IsPlaying()) << "0.5 s at double speed";

    tweener.SetDuration(0.0f);
    tweener.SetDelay(0.0f);
    bool finished = false;
    tweener.SetOnFinish([&finished] { finished = true; });
    tweener.Play(true, 0.0f);
    // With no duration the play neither advances nor finishes, however many frames pass; it stays
    // at progress 0 and still counts as playing.
    Frames(3, 0.25f);
    EXPECT_TRUE(tweener.IsPlaying());
    EXPECT_EQ(tweener.Progress(), 0.0f);
    EXPECT_FALSE(finished);
}

TEST_F(VeyTweenerTest, ALoopKeepsItsEndPoseThroughTheDelayBeforeEachCycle) {
    platform::SceneObject& object = Make();
    VeyTweener& tweener = MakeTweener(object);
    tweener.AddTween(MoveX(0, 10), false);
    tweener.SetAnimType(Mode::Loop);
    tweener.SetDelay(0.5f);
    tweener.Play(true, 0.0f);
    std::vector<float> xs;
    for (int i = 0; i < 9; ++i) {
        Step(0.25f);
        xs.push_back(X(object));
    }
    // Two frames of delay at 0, four frames of movement up to 10, two more frames of delay still
    // at 10, then the next cycle's first step. The jump back to the start is not shown during the
    // wait.
    EXPECT_EQ(xs, (std::vector<float>{0, 0, 2.5f, 5, 7.5f, 10, 10, 10, 2.5f}));
}

TEST_F(VeyTweenerTest, StandingGameTimeHoldsItUnlessItIgnoresTheTimeScale) {
    platform::SceneObject& object = Make();
    VeyTweener& tweener = MakeTweener(object);
    tweener.AddTween(MoveX(0, 10), false);
    engine().GetTime().timeScale = 0.0f;
    tweener.Play(true, 0.0f);
    Step(0.25f);
    EXPECT_EQ(X(object), 0.0f);
    // The setting takes effect in the middle of a play, and the frame that stood still is not made
    // up for: x is 2.5 after this step, not 5.
    tweener.SetIgnoreTimeScale(true);
    Step(0.25f);
    EXPECT_EQ(X(object), 2.5f);
}

TEST_F(VeyTweenerTest, SwitchingOffAOncePlayedTweenerShowsTheEndOfItsDirection) {
    platform::SceneObject& object = Make();
    VeyTweener& tweener = MakeTweener(object);
    tweener.AddTween(MoveX(0, 10), false);
    tweener.Play(true, 0.0f);
    Step(0.25f);
    // Only a quarter of the way has been played, yet switching off jumps to the end pose, so an
    // interrupted one-shot animation does not leave its object halfway.
    tweener.SetEnabled(false);
    EXPECT_EQ(X(object), 10.0f);
    EXPECT_FALSE(tweener.IsPlaying());

    tweener.SetAnimType(Mode::PingPong);
    tweener.PlayReverse(true, 0.5f);
    tweener.SetEnabled(false);
    EXPECT_EQ(X(object), 5.0f) << "a ping-pong keeps its place";
    EXPECT_EQ(tweener.Direction(), -1);

    // Switched off with PlayOnEnable, a reverse play turns into the enable's forward play from 0.
    tweener.SetAnimType(Mode::One);
    tweener.SetPlayOnEnable(true);
    tweener.Stop();
    tweener.SetEnabled(false);
    tweener.PlayReverse(true, 1.0f);
    EXPECT_EQ(tweener.Direction(), 1);
    EXPECT_EQ(X(object), 0.0f);
}

// An item with its own window maps that part of the progress onto its full range. The first covers
// 0 to 0.5, so progress 0.25 is its middle and gives 5; the second covers 0.5 to 1, so 0.75 is its
// middle and gives 150. At 0.5 the first would give 10 and the second 100, which makes the order
// of adding matter.
TEST_F(VeyTweenerTest, ItemsOfOneChannelShareTheProgressByTheirWindows) {
    platform::SceneObject& object = Make();
    VeyTweener& tweener = MakeTweener(object);
    auto first = MoveX(0, 10);
    first->overrideScopes = true;
    first->rightEdge = 0.5f;
    auto second = MoveX(100, 200);
    second->overrideScopes = true;
    second->leftEdge = 0.5f;
    tweener.AddTween(std::move(first), false);
    tweener.AddTween(std::move(second), false);
    tweener.SetProgress(0.25f);
    EXPECT_EQ(X(object), 5.0f);
    tweener.SetProgress(0.5f);
    EXPECT_EQ(X(object), 100.0f) << "both apply at the shared edge, the later wins";
    tweener.SetProgress(0.75f);
    EXPECT_EQ(X(object), 150.0f);

    // A lone item with a window: with fillEmpty it shows its nearest end outside it.
    platform::SceneObject& other = Make();
    VeyTweener& lone = MakeTweener(other);
    auto windowed = Item(TweenKind::Scale);
    windowed->fromVector3 = glm::vec3(1);
    windowed->toVector3 = glm::vec3(3);
    windowed->overrideScopes = true;
    windowed->leftEdge = 0.2f;
    windowed->rightEdge = 0.4f;
    TweenData& item = lone.AddTween(std::move(windowed), false);
    // The window runs from 0.2 to 0.4, so 0.3 is its middle and gives a scale of 2, halfway
    // between 1 and 3.
    lone.SetProgress(0.3f);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalScale().x, 2.0f);
    lone.SetProgress(0.9f);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalScale().x, 2.0f) << "keeps what it last showed";
    // The reference returned by AddTween is the item the tweener holds, so a change made through
    // it counts from the next pose on.
    item.fillEmpty = true;
    lone.SetProgress(0.1f);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalScale().x, 1.0f);
    lone.SetProgress(0.9f);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalScale().x, 3.0f);
    EXPECT_EQ(lone.GetTween(0), &item);
    EXPECT_EQ(lone.GetTween(1), nullptr);
}

TEST_F(VeyTweenerTest, AnOvershootingCurveMovesPastTheEndButAlphaStopsAtIt) {
    platform::SceneObject& object = Make();
    object.AddComponent<platform::RectTransform>();
    object.AddComponent<platform::Image>();
    VeyTweener& tweener = MakeTweener(object);
    railguard::TweenCurve overshoot;
    // The middle key raises the curve to 1.2 at half the progress. A move from 0 to 10 then reads
    // 12, while alpha is held at 1.
    overshoot.keys = {{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}};
    tweener.SetCurve(overshoot);
    auto alpha = Item(TweenKind::Alpha);
    alpha->toFloat = 1.0f;
    tweener.AddTween(std::move(alpha), false);
    tweener.AddTween(MoveX(0, 10), false);
    tweener.SetProgress(0.5f);
    EXPECT_FLOAT_EQ(object.GetComponent<platform::Image>()->color.w, 1.0f);
    EXPECT_FLOAT_EQ(object.GetComponent<platform::RectTransform>()->anchoredPosition.x, 12.0f)
        << "a layout box moves by its anchored position";
    EXPECT_EQ(object.GetComponent<platform::CanvasGroup>(), nullptr) << "a graphic needs no canvas group";
}

TEST_F(VeyTweenerTest, ColourLinkAndActionItems) {
    platform::SceneObject& object = Make();
    auto& sprite = object.AddComponent<platform::SpriteRenderer>();
    platform::SceneObject& follower = Make("Follower");
    VeyTweener& linked = MakeTweener(follower);
    linked.AddTween(MoveX(0, 4), false);
    VeyTweener& tweener = MakeTweener(object);
    auto color = Item(TweenKind::Color);
    // Half of 255 is 127.5 and half of 101 is 50.5; the odd ends are chosen so that cutting to 127
    // and 50 can be told apart from rounding up.
    color->fromColor = {0, 0, 0, 255};
    color->toColor = {255, 101, 0, 255};
    tweener.AddTween(std::move(color), false);
    auto link = Item(TweenKind::Link);
    // A link hands its progress to another tweener, which poses its own object: 0.5 on a move from
    // 0 to 4 puts the follower at 2.
    link->linkedTweener = &linked;
    tweener.AddTween(std::move(link), false);
    std::vector<float> seen;
    tweener.AddTween(Item(TweenKind::Action), false).processEvent.Subscribe([&seen](float v) {
        seen.push_back(v);
    });

    tweener.SetProgress(0.5f);
    EXPECT_FLOAT_EQ(sprite.color.x, 127.0f / 255.0f) << "channels are cut to whole numbers";
    EXPECT_FLOAT_EQ(sprite.color.y, 50.0f / 255.0f);
    EXPECT_EQ(linked.Progress(), 0.5f);
    EXPECT_EQ(X(follower), 2.0f);
    // A single entry shows that adding the action did not raise its event; only the change of
    // progress did.
    EXPECT_EQ(seen, (std::vector<float>{0.5f}));

    // Colour on an object with neither a graphic nor a sprite is reported, and nothing else changes.
    platform::SceneObject& bare = Make("Bare");
    VeyTweener& plain = MakeTweener(bare);
    plain.AddTween(Item(TweenKind::Color), false);
    plain.SetProgress(1.0f);
    // The text is matched as part of the logged error, so this wording has to stay the same as the
    // tweener's own.
    EXPECT_TRUE(logCapture.HasError("VeyTweener.TweenColor: Gameobject must has Graphic or SpriteRenderer"));
    // Alpha gives such an object a canvas group.
    auto fade = Item(TweenKind::Alpha);
    fade->fromFloat = 1.0f;
    fade->toFloat = 0.0f;
    plain.AddTween(std::move(fade), true);
    // The colour item is still on this tweener and has nothing to colour, but that does not keep
    // the later fade from being applied: a quarter of the way from 1 to 0 is 0.75.
    plain.SetProgress(0.25f);
    ASSERT_NE(bare.GetComponent<platform::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(bare.GetComponent<platform::CanvasGroup>()->Alpha(), 0.75f);
}

}  // namespace
