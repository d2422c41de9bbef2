/*
 * Sends touches to a button loaded from content and checks how its press and click animations take
 * turns on one object's scale. Each touch is queued and then delivered by the next step, where a
 * raycast decides whether it lands on the button. A press plays the press tweener forward and a
 * release elsewhere plays it backward, while a tap switches it off and starts the click tweener.
 * Only one of the two may run at a time, because both write the same scale.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/vec2.hpp>

#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/input/InputState.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiPointerRaycaster.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"
#include "tween/VeyTweener.h"
#include "ui/UIButtonAnimator.h"

namespace {

using railguard::VeyTweener;

// A button on the left half of the screen whose press shrinks it to 0.8 and whose click
// springs it from 1.2 back to 1, each over 0.2 s.
constexpr const char* kScreen = R"({"type": "Prototype", "root": {
  "name": "Screen",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Go",
     "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
                    {"type": "Image"}, {"type": "Button"},
                    {"type": "UIButtonAnimator", "targetTransform": {"path": "Go", "component": "Transform"},
                     "pressTweener": {"path": "Go/Press", "component": "VeyTweener"},
                     "clickTweener": {"path": "Go/Click", "component": "VeyTweener"}}],
     "children": [
       {"name": "Press", "components": [{"type": "VeyTweener", "duration": 0.2, "playOnEnable": false,
         "tweenDataList": [{"type": "Scale", "fromVector3": [1, 1, 1], "toVector3": [0.8, 0.8, 0.8]}]}]},
       {"name": "Click", "components": [{"type": "VeyTweener", "duration": 0.2, "playOnEnable": false,
         "tweenDataList": [{"type": "Scale", "fromVector3": [1.2, 1.2, 1.2], "toVector3": [1, 1, 1]}]}]}]}]}})";

class UIButtonAnimatorTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        auto& screen = engine().Global<platform::ScreenState>();
        // With anchors from 0 to 0.5, the button covers x from 0 to 400 on a screen 800 wide; kOn
        // at 200 is inside and kOff at 600 is outside.
        screen.width = 800;
        screen.height = 600;
        engine().Global<platform::UiPointerRaycaster>();
        content_.Write("prototypes/Screen.json", kScreen);
        assets_ = platform::AssetDatabase::Load(content_.Root());
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
        platform::SceneObject& root =
            assets_->Get<platform::Prototype>("prototypes/Screen")->Instantiate(engine());
        button = root.GetTransform().Find("Go")->GetSceneObject().GetComponent<railguard::UIButtonAnimator>();
        ASSERT_TRUE(button);
        press = button->pressTweener.Get();
        click = button->clickTweener.Get();
        ASSERT_TRUE(press && click);
        // A subscriber of the test's own, which counts clicks apart from whatever the animator
        // does on them.
        button->GetButton()->onClick.Subscribe([this] { ++clicks; });
        Step();
    }

    // Delivers one touch event by running a frame. That frame advances the tweens as well, so a
    // pose read after this call may already be a little past its start.
    void Queue(platform::TouchPhase phase, glm::vec2 p) {
        engine().Global<platform::InputState>().QueueTouch(1, phase, p);
        Step();
    }
    // One axis is enough, since every scale in the content is uniform.
    float Scale() const { return button->GetTransform().LocalScale().x; }

    static constexpr glm::vec2 kOn{200, 300};
    static constexpr glm::vec2 kOff{600, 300};

    testsupport::TempContent content_;
    std::unique_ptr<platform::AssetDatabase> assets_;
    railguard::UIButtonAnimator* button = nullptr;
    VeyTweener* press = nullptr;
    VeyTweener* click = nullptr;
    int clicks = 0;
};

TEST_F(UIButtonAnimatorTest, APressDraggedOffPlaysForwardAndBackWithoutTheClick) {
    EXPECT_EQ(button->GetButton(), button->GetSceneObject().GetComponent<platform::Button>())
        << "the button of its own object";
    Queue(platform::TouchPhase::Began, kOn);
    EXPECT_EQ(press->Direction(), 1);
    // A full duration in one step brings the press to its end pose, whatever the delivering frame
    // has already played.
    Step(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    // Leaving the button and lifting the finger are separate frames, so the release happens over
    // empty screen and cannot count as a click.
    Queue(platform::TouchPhase::Moved, kOff);
    Queue(platform::TouchPhase::Ended, kOff);
    EXPECT_EQ(press->Direction(), -1);
    Step(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_EQ(click->Progress(), 0.0f) << "the click animation never ran";
}

TEST_F(UIButtonAnimatorTest, ATapCutsThePressOffAndPlaysTheClickOnceThenSwitchesItOff) {
    Queue(platform::TouchPhase::Began, kOn);
    // Stops about halfway through the 0.2 s press, so the release has a running animation to cut
    // off.
    Step(0.1f);
    Queue(platform::TouchPhase::Ended, kOn);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(press->Enabled());
    EXPECT_FALSE(press->IsPlaying());
    EXPECT_EQ(press->Progress(), 0.0f) << "the press pose is undone at once";
    EXPECT_TRUE(click->IsPlaying());
    // The click has played one frame at most: 1/60 s of 0.2 s is about 0.083, which at an even
    // pace takes 1.2 down to about 1.183.
    EXPECT_GT(Scale(), 1.15f);
    Step(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_FALSE(click->Enabled()) << "the click tweener switches itself off when done";

    // A second tap while the click still plays: the press cuts the click to its end pose.
    Queue(platform::TouchPhase::Began, kOn);
    Queue(platform::TouchPhase::Ended, kOn);
    // Comes one frame after the second tap's release, well inside the 0.2 s of its click
    // animation.
    Queue(platform::TouchPhase::Began, kOn);
    EXPECT_FALSE(click->Enabled());
    // The click rests at its end, where the scale is 1; cut back to progress 0 it would leave the
    // button at 1.2. The press is the opposite and rests at progress 0, which is why a tap resets
    // it to its start.
    EXPECT_EQ(click->Progress(), 1.0f);
    EXPECT_TRUE(press->Enabled());
    EXPECT_EQ(press->Direction(), 1);
    EXPECT_LT(press->Progress(), 0.2f) << "the press starts again from its start";
    EXPECT_EQ(clicks, 2);
}

}  // namespace
