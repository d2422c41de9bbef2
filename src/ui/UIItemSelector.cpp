/*
 * Hands the two click actions to the left and right buttons. Each button is checked on its own, so
 * with one missing the other still gets its action.
 */
#include "ui/UIItemSelector.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UIItemSelector> kRegistration("UIItemSelector");
}

void UIItemSelector::Init(std::function<void()> onLeft, std::function<void()> onRight) {
    if (UICommonButton* b = buttonLeft.Get()) {
        b->SetClickAction(std::move(onLeft), true);
    }
    if (UICommonButton* b = buttonRight.Get()) {
        b->SetClickAction(std::move(onRight), true);
    }
}

}  // namespace railguard
