/*
 * Binds the screen's buttons to the caller's actions, each with the tap sound. Init covers three
 * of them; the fourth is bound apart, since its caption and action change together.
 */
#include "ui/UIHangar.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UIHangar> kRegistration("UIHangar");

void Bind(const platform::Ref<UICommonButton>& button, std::function<void()> action) {
    if (UICommonButton* b = button.Get()) {
        b->SetClickAction(std::move(action), true);
    }
}
}  // namespace

void UIHangar::Init(Action toBattle, Action toScenario, Action toSettings) {
    Bind(battleButton, std::move(toBattle));
    Bind(scenarioButton, std::move(toScenario));
    Bind(settingsButton, std::move(toSettings));
}

void UIHangar::SetChangeStateButton(const std::string& text, Action action) {
    if (UICommonButton* b = changeStateButton.Get()) {
        b->SetText(text);
    }
    // An empty action still clears the earlier one, so a tap then only plays the sound.
    Bind(changeStateButton, std::move(action));
}

}  // namespace railguard
