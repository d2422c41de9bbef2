/*
 * Turns pointer events into plays of two tweeners that share one target. Starting either animation
 * first disables the other, so they do not both move the target.
 */
#include "ui/UIButtonAnimator.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UIButtonAnimator> kRegistration("UIButtonAnimator");
}

void UIButtonAnimator::OnCreate() {
    if (!button_) {
        button_ = GetComponentInParent<platform::Button>();
    }
    if (!targetTransform) {
        targetTransform = GetTransform().Parent();
    }
}

void UIButtonAnimator::OnPointerDown(const platform::PointerEventData&) {
    VeyTweener* press = pressTweener.Get();
    // Done before the check for a press tweener, so a new press stops the click animation even
    // when no press animation is authored.
    if (VeyTweener* click = clickTweener.Get()) {
        click->SetEnabled(false);
    }
    if (!press) {
        return;
    }
    press->SetEnabled(true);
    press->SetTarget(targetTransform.Get());
    press->Play(true, 0.0f);
}

void UIButtonAnimator::OnPointerUp(const platform::PointerEventData&) {
    if (VeyTweener* press = pressTweener.Get()) {
        press->PlayReverse(true, 1.0f);
    }
}

void UIButtonAnimator::OnPointerClick(const platform::PointerEventData&) {
    // A press animation still running, forward or back, would otherwise compete with the click for
    // the same target.
    if (VeyTweener* press = pressTweener.Get()) {
        press->SetEnabled(false);
    }
    VeyTweener* click = clickTweener.Get();
    if (!click) {
        return;
    }
    // Needed on every click, because the finish listener below leaves the tweener disabled.
    click->SetEnabled(true);
    click->SetTarget(targetTransform.Get());
    click->Play(true, 0.0f);
    // The tweener may go before the animator's next click: the listener only holds a Ref.
    click->SetOnFinish([clickRef = platform::Ref<VeyTweener>(click)] {
        if (VeyTweener* finished = clickRef.Get()) {
            finished->SetEnabled(false);
        }
    });
}

}  // namespace railguard
