#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/UICommonButton.h"

namespace railguard {

// The hangar's item panel: step to the next or previous item, install or uninstall it, and
// swap it with its left or right neighbour.
class UIItemHandler : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    platform::Ref<UICommonButton> nextButton;
    platform::Ref<UICommonButton> previousButton;
    platform::Ref<UICommonButton> installButton;
    platform::Ref<UICommonButton> swapLeftButton;
    platform::Ref<UICommonButton> swapRightButton;

    template <class V>
    void VisitFields(V& v) {
        v("nextButton", nextButton);
        v("previousButton", previousButton);
        v("installButton", installButton);
        v("swapLeftButton", swapLeftButton);
        v("swapRightButton", swapRightButton);
    }

    void Init(Action toNext, Action toPrevious, Action swapLeft, Action swapRight);
    // Captioned "Install" or "Uninstall".
    void SetInstallButton(bool install, Action action);
    void ShowInstallButton(bool active);
    void ShowSwapButtons(bool active);
};

}  // namespace railguard
