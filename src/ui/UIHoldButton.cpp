/*
 * Runs one action on press and another on release, with held_ recording whether a release is still
 * owed. Pointer up and OnDisable both end in Release.
 */
#include "ui/UIHoldButton.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UIHoldButton> kRegistration("UIHoldButton");
}

void UIHoldButton::Init(Action onPointerDown, Action onPointerUp) {
    onPointerDown_ = std::move(onPointerDown);
    onPointerUp_ = std::move(onPointerUp);
}

void UIHoldButton::OnPointerDown(const platform::PointerEventData&) {
    held_ = true;
    if (onPointerDown_) {
        // A copy: the action may bind new ones.
        const Action action = onPointerDown_;
        action();
    }
}

void UIHoldButton::OnPointerUp(const platform::PointerEventData&) {
    Release();
}

void UIHoldButton::OnDisable() {
    // Disabling a button that is not held must not run the release action.
    if (held_) {
        Release();
    }
}

void UIHoldButton::Release() {
    // Cleared before the action runs, so an action that disables this button does not release it
    // twice.
    held_ = false;
    if (onPointerUp_) {
        const Action action = onPointerUp_;
        action();
    }
}

}  // namespace railguard
