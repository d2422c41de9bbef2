/*
 * Draws a value as a fraction on two stacked fills. Set moves both at once, while Change compares
 * the new value with the stored one to choose which fill jumps and which is tweened after it.
 */
#include "ui/UIBar.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UIBar> kRegistration("UIBar");

void Jump(platform::Image* fill, float fraction) {
    if (fill) {
        // A tween still running on this fill would go on writing its amount over the one set here.
        fill->GetEngine().Global<platform::TweenManager>().Kill(*fill);
        fill->SetFillAmount(fraction);
    }
}
}  // namespace

void UIBar::Set(float current, float max) {
    currentValue_ = current;
    Jump(frontFill.Get(), current / max);
    Jump(backFill.Get(), current / max);
}

void UIBar::Change(float current, float max) {
    // A fall from 80 to 50 of 100 drops the front to 0.5 while the back lingers. Raw values are
    // compared, not fractions, and an equal value counts as a rise.
    if (current < currentValue_) {
        Trail(frontFill.Get(), backFill.Get(), current / max);
    } else {
        Trail(backFill.Get(), frontFill.Get(), current / max);
    }
    currentValue_ = current;
}

void UIBar::Trail(platform::Image* jumping, platform::Image* trailing, float fraction) {
    Jump(jumping, fraction);
    if (trailing) {
        platform::UiTweens::Fill(*trailing, fraction, durationFill).SetDelay(delayFill);
    }
}

}  // namespace railguard
