/*
 * Plays touches through the pointer path into three widgets loaded from one prototype: a common
 * button, a hold button and a drag area. Down, MoveTo and Up each queue one touch event and step
 * the engine, which finds the widget under the point and calls it. The widgets answer through
 * callbacks that write to the inherited calls log, or to a local list for the drag, so the tests
 * can check the number and order of the reports. The sounds folder is set before the prototype is
 * instantiated, because its root carries the audio source for the tap sound.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/audio/AudioSystem.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/input/InputState.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiPointerRaycaster.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"
#include "ui/UICommonButton.h"
#include "ui/UIDrag.h"
#include "ui/UIHoldButton.h"

namespace {

using Calls = std::vector<std::string>;

// A screen of three widgets side by side: a tap button on the left third, a hold button in
// the middle and a drag area on the right.
constexpr const char* kScreen = R"({"type": "Prototype", "root": {
  "name": "Hud",
  "components": [{"type": "Canvas"}, {"type": "AudioSource", "clip": "TapCommon", "output": "SFX"}],
  "children": [
    {"name": "Tap",
     "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.33, 1], "sizeDelta": [0, 0]},
                    {"type": "Image"}, {"type": "Button"},
                    {"type": "UICommonButton", "button": {"path": "Tap", "component": "Button"},
                     "label": {"path": "Tap/Label", "component": "Text"}, "image": {"path": "Tap", "component": "Image"},
                     "tapSound": {"path": "", "component": "AudioSource"}}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Go"}]}]},
    {"name": "Faster",
     "components": [{"type": "RectTransform", "anchorMin": [0.34, 0], "anchorMax": [0.66, 1], "sizeDelta": [0, 0]},
                    {"type": "Image"}, {"type": "UIHoldButton"}]},
    {"name": "Pad",
     "components": [{"type": "RectTransform", "anchorMin": [0.67, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "Image"}, {"type": "UIDrag"}]}
  ]}})";

class WidgetPointerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        auto& screen = engine().Global<platform::ScreenState>();
        // At this width the anchors give the widgets x from 0 to 297, 306 to 594 and 603 to 900,
        // so the three points at 150, 450 and 750 each fall inside one of them.
        screen.width = 900;
        screen.height = 600;
        engine().Global<platform::UiPointerRaycaster>();
        // Sounds come from the project's own content folder, as the temporary one holds nothing
        // but the prototype.
        engine().Global<platform::AudioSystem>().SetContentFolder(
            std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds");
        content_.Write("prototypes/Hud.json", kScreen);
        assets_ = platform::AssetDatabase::Load(content_.Root());
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
        platform::SceneObject& hud =
            assets_->Get<platform::Prototype>("prototypes/Hud")->Instantiate(engine());
        tap = hud.GetTransform().Find("Tap")->GetSceneObject().GetComponent<railguard::UICommonButton>();
        hold = hud.GetTransform().Find("Faster")->GetSceneObject().GetComponent<railguard::UIHoldButton>();
        drag = hud.GetTransform().Find("Pad")->GetSceneObject().GetComponent<railguard::UIDrag>();
        // Ends the test before its body if a component was not found, since the tests use all
        // three pointers without checking them.
        ASSERT_TRUE(tap && hold && drag);
        Step();
    }

    void Down(glm::vec2 p) { Queue(platform::TouchPhase::Began, p); }
    void MoveTo(glm::vec2 p) { Queue(platform::TouchPhase::Moved, p); }
    void Up(glm::vec2 p) { Queue(platform::TouchPhase::Ended, p); }
    // Every event carries the same touch id, so a Down and the MoveTo and Up after it belong to
    // one finger's gesture.
    void Queue(platform::TouchPhase phase, glm::vec2 p) {
        engine().Global<platform::InputState>().QueueTouch(3, phase, p);
        Step();
    }
    // Press and release fall on separate frames.
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }

    static constexpr glm::vec2 kTap{150, 300};
    static constexpr glm::vec2 kHold{450, 300};
    static constexpr glm::vec2 kPad{750, 300};

    testsupport::TempContent content_;
    std::unique_ptr<platform::AssetDatabase> assets_;
    railguard::UICommonButton* tap = nullptr;
    railguard::UIHoldButton* hold = nullptr;
    railguard::UIDrag* drag = nullptr;
};

TEST_F(WidgetPointerTest, ATapPlaysTheSoundThenRunsOnlyTheLastBoundAction) {
    tap->SetClickAction([this] { calls.Add("first"); }, true);
    // The action looks at the sound at the moment it runs, so the logged text proves the order and
    // not merely that both happened.
    tap->SetClickAction(
        [this] { calls.Add(tap->tapSound->IsPlaying() ? "second after the sound" : "second in silence"); },
        true);
    // The count would be 3 if the second call had added its action beside the first.
    EXPECT_EQ(tap->button->onClick.SubscriberCount(), 2u) << "the sound and one action";
    Tap(kTap);
    EXPECT_EQ(calls.calls, (Calls{"second after the sound"}));

    tap->SetClickAction(nullptr, true);
    // The sound of the previous tap may still be playing, and the check below would then pass
    // without a new one.
    tap->tapSound->Stop();
    Tap(kTap);
    EXPECT_TRUE(tap->tapSound->IsPlaying()) << "no action still sounds";
    EXPECT_EQ(calls.calls.size(), 1u);

    tap->SetText("Stop");
    EXPECT_EQ(tap->label->text, "Stop");
    tap->SetInteractable(false);
    EXPECT_FALSE(tap->Interactable());
    tap->tapSound->Stop();
    Tap(kTap);
    EXPECT_FALSE(tap->tapSound->IsPlaying()) << "a button that cannot be used is silent";
    tap->SetInteractable(true);
    tap->Show(false);
    EXPECT_FALSE(tap->button->GetSceneObject().ActiveSelf());

    // The engine's button outlives the game's: a tap then neither sounds nor reads the dead one.
    tap->Show(true);
    tap->SetClickAction([this] { calls.Add("after"); }, true);
    // Taken before the component is destroyed, because the button can no longer be reached through
    // tap afterwards.
    platform::Button& button = *tap->button;
    // Removes this one component and leaves its object and the platform button in place. The bound
    // action still runs, as "after" in the log shows, while the sound, which belongs to the dead
    // component, has to be skipped.
    engine().DestroyImmediate(*tap);
    Tap(kTap);
    EXPECT_TRUE(button.IsAlive());
    EXPECT_EQ(calls.calls, (Calls{"second after the sound", "after"}));
}

TEST_F(WidgetPointerTest, AHoldLastsFromPressToReleaseAndEndsWithTheButton) {
    hold->Init([this] { calls.Add("speed up"); }, [this] { calls.Add("stop"); });
    Down(kHold);
    Frames(10);
    EXPECT_EQ(calls.calls, (Calls{"speed up"})) << "one press, however long it is held";
    EXPECT_TRUE(hold->IsHeld());
    Up(kPad);  // let go elsewhere: still the end of the hold
    EXPECT_EQ(calls.calls, (Calls{"speed up", "stop"}));
    EXPECT_FALSE(hold->IsHeld());

    calls.Clear();
    Down(kHold);
    // Disabling has to report the end of the hold itself; the Up that follows finds nothing held
    // and must not report it again.
    hold->SetEnabled(false);  // the screen hides the controls mid-press
    Up(kHold);
    EXPECT_EQ(calls.calls, (Calls{"speed up", "stop"})) << "switching off ends the hold, once";

    calls.Clear();
    hold->SetEnabled(true);
    Down(kHold);
    // Destruction also ends a hold. The stop action has to come exactly once here too, although
    // the finger lifts only after the object is gone.
    engine().Destroy(hold->GetSceneObject());
    Step();
    Up(kHold);
    Frames(2);
    EXPECT_EQ(calls.calls, (Calls{"speed up", "stop"})) << "a destroyed button lets go";
}

TEST_F(WidgetPointerTest, ADragReportsZeroOnPressEachStepAndTheRelease) {
    std::vector<glm::vec2> steps;
    drag->OnDragging.Subscribe([&steps](glm::vec2 d) { steps.push_back(d); });
    Down(kPad);
    MoveTo(kPad + glm::vec2(4, 0));  // under the drag threshold: no step yet
    // The first step covers the whole way from the press, 30 and not 26, so the 4 pixels moved
    // under the threshold are not lost.
    MoveTo(kPad + glm::vec2(30, 2));
    MoveTo(kPad + glm::vec2(50, 2));
    Up(kPad + glm::vec2(55, 2));
    // The leading zero is the press. Each later entry is the distance from the last reported
    // point: 30 to 50 gives 20, and the release at 55 gives 5. Together they add up to 55, the
    // full horizontal travel.
    EXPECT_EQ(steps, (std::vector<glm::vec2>{{0, 0}, {30, 2}, {20, 0}, {5, 0}}));
}

}  // namespace
