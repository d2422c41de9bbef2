/*
 * Wires click actions and visibility onto the item panel's buttons. The public methods go through
 * Bind and Show, which skip a button whose reference is empty, so a panel may leave some out. Init
 * does not touch the install button: its caption and action come together from SetInstallButton.
 */
#include "ui/UIItemHandler.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UIItemHandler> kRegistration("UIItemHandler");

void Bind(const platform::Ref<UICommonButton>& button, std::function<void()> action) {
    if (UICommonButton* b = button.Get()) {
        b->SetClickAction(std::move(action), true);
    }
}

void Show(const platform::Ref<UICommonButton>& button, bool active) {
    if (UICommonButton* b = button.Get()) {
        b->Show(active);
    }
}
}  // namespace

void UIItemHandler::Init(Action toNext, Action toPrevious, Action swapLeft, Action swapRight) {
    Bind(nextButton, std::move(toNext));
    Bind(previousButton, std::move(toPrevious));
    Bind(swapLeftButton, std::move(swapLeft));
    Bind(swapRightButton, std::move(swapRight));
}

void UIItemHandler::SetInstallButton(bool install, Action action) {
    // The flag picks only the caption; the caller must pass the action that matches it.
    if (UICommonButton* b = installButton.Get()) {
        b->SetText(install ? "Install" : "Uninstall");
    }
    Bind(installButton, std::move(action));
}

void UIItemHandler::ShowInstallButton(bool active) {
    Show(installButton, active);
}

void UIItemHandler::ShowSwapButtons(bool active) {
    Show(swapLeftButton, active);
    Show(swapRightButton, active);
}

}  // namespace railguard
