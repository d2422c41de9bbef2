/*
 * Assembles an item panel, a left/right selector and a name-and-description widget in code and
 * clicks their buttons directly, with no content files and no pointer input. The bound actions
 * come from Note and append a word to the calls log inherited from the fixture, so a test proves
 * which actions ran, and in what order, by comparing that log with a literal list. The button
 * fields are filled before Init, which is handed only the actions and has to find the buttons in
 * those fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/UICommonButton.h"
#include "ui/UIElementDescription.h"
#include "ui/UIItemHandler.h"
#include "ui/UIItemSelector.h"

namespace {

using Calls = std::vector<std::string>;

class ButtonPanelsTest : public testsupport::EngineFixture {
protected:
    // Puts the game's button and the platform button it works through on one child object, with
    // the label on a child of its own. Both references are set by hand because no content loader
    // fills them here.
    railguard::UICommonButton& Button(const std::string& name, platform::SceneObject& parent) {
        auto& object = Make(name, &parent);
        auto& common = object.AddComponent<railguard::UICommonButton>();
        common.button = &object.AddComponent<platform::Button>();
        common.label = &Make(name + "Label", &object).AddComponent<platform::Text>();
        return common;
    }
    // The word is copied into the closure, but the fixture is captured by pointer, so the action
    // is good only while the test is running.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { calls.Add(what); };
    }
};

TEST_F(ButtonPanelsTest, TheItemPanelBindsItsFiveButtons) {
    auto& panel = Make("Panel");
    auto& handler = panel.AddComponent<railguard::UIItemHandler>();
    handler.nextButton = &Button("Next", panel);
    handler.previousButton = &Button("Previous", panel);
    handler.installButton = &Button("Install", panel);
    handler.swapLeftButton = &Button("SwapLeft", panel);
    handler.swapRightButton = &Button("SwapRight", panel);

    handler.Init(Note("next"), Note("previous"), Note("left"), Note("right"));
    // The second call replaces label and action together: the single click below logs "uninstall"
    // alone, so the two actions do not pile up on one button.
    handler.SetInstallButton(true, Note("install"));
    EXPECT_EQ(handler.installButton->label->text, "Install");
    handler.SetInstallButton(false, Note("uninstall"));
    EXPECT_EQ(handler.installButton->label->text, "Uninstall");
    for (auto* b : {&handler.nextButton, &handler.previousButton, &handler.installButton,
                    &handler.swapLeftButton, &handler.swapRightButton}) {
        (*b)->button->PointerClick();
    }
    EXPECT_EQ(calls.calls, (Calls{"next", "previous", "uninstall", "left", "right"}));

    handler.ShowSwapButtons(false);
    EXPECT_FALSE(handler.swapLeftButton->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(handler.swapRightButton->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(handler.nextButton->GetSceneObject().ActiveSelf());
    handler.ShowInstallButton(false);
    EXPECT_FALSE(handler.installButton->GetSceneObject().ActiveSelf());
    handler.ShowInstallButton(true);
    EXPECT_TRUE(handler.installButton->GetSceneObject().ActiveSelf());

    // A panel missing a button (bad content) binds the rest.
    engine().DestroyImmediate(handler.previousButton->GetSceneObject());
    // Drops the five earlier entries. One click then logging one word also shows that the second
    // Init replaced the old binding of the next button.
    calls.Clear();
    handler.Init(Note("next again"), Note("previous again"), Note("left"), Note("right"));
    handler.nextButton->button->PointerClick();
    EXPECT_EQ(calls.calls, (Calls{"next again"}));
}

TEST_F(ButtonPanelsTest, TheSelectorAndTheDescription) {
    auto& panel = Make("Selector");
    auto& selector = panel.AddComponent<railguard::UIItemSelector>();
    selector.buttonLeft = &Button("Left", panel);
    selector.buttonRight = &Button("Right", panel);
    selector.Init(Note("left"), Note("right"));
    // Right is clicked before left, so swapped bindings would log left, right instead.
    selector.buttonRight->button->PointerClick();
    selector.buttonLeft->button->PointerClick();
    EXPECT_EQ(calls.calls, (Calls{"right", "left"}));

    auto& description = panel.AddComponent<railguard::UIElementDescription>();
    description.nameText = &Make("Name", &panel).AddComponent<platform::Text>();
    description.descriptionText = &Make("Text", &panel).AddComponent<platform::Text>();
    description.Set("Railgun", "Pierces everything in a line");
    EXPECT_EQ(description.nameText->text, "Railgun");
    EXPECT_EQ(description.descriptionText->text, "Pierces everything in a line");
}

}  // namespace
