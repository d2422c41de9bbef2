/*
 * Binds the two scenario actions to their buttons, skipping a button that is not set. Show
 * switches the whole scene object, so it does not depend on Init.
 */
#include "ui/UIScenario.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<UIScenario> kRegistration("UIScenario");

}  // namespace

void UIScenario::Init(std::function<void()> nextScenario, std::function<void()> restartScenario) {
    if (nextScenarioButton) {
        nextScenarioButton->SetClickAction(std::move(nextScenario), true);
    }
    if (restartScenarioButton) {
        restartScenarioButton->SetClickAction(std::move(restartScenario), true);
    }
}

void UIScenario::Show(bool active) {
    GetSceneObject().SetActive(active);
}

}  // namespace railguard
