/*
 * Fills the briefing panel and switches it on or off. Set writes the texts and binds the confirm
 * action but leaves visibility alone, so the panel needs a separate Show. Hiding it after the
 * confirmation is up to the caller's action.
 */
#include "ui/UIScenarioDescription.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<UIScenarioDescription> kRegistration("UIScenarioDescription");

}  // namespace

void UIScenarioDescription::Set(const std::string& title, const std::string& description,
                                std::function<void()> confirm) {
    if (titleText) {
        titleText->text = title;
    }
    if (descriptionText) {
        descriptionText->text = description;
    }
    if (confirmButton) {
        confirmButton->SetClickAction(std::move(confirm), true);
    }
}

void UIScenarioDescription::Show(bool active) {
    GetSceneObject().SetActive(active);
}

bool UIScenarioDescription::IsActive() const {
    return GetSceneObject().ActiveSelf();
}

}  // namespace railguard
