#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace railguard {

class UICommonButton;

// The hangar screen's buttons: to battle, replay the scenarios, switch the editing state and
// open the settings.
class UIHangar : public platform::Behaviour {
public:
    platform::Ref<UICommonButton> battleButton;
    platform::Ref<UICommonButton> scenarioButton;
    platform::Ref<UICommonButton> changeStateButton;
    platform::Ref<UICommonButton> settingsButton;

    template <class V>
    void VisitFields(V& v) {
        v("battleButton", battleButton);
        v("scenarioButton", scenarioButton);
        v("changeStateButton", changeStateButton);
        v("settingsButton", settingsButton);
    }

    // Each action plays the tap sound first.
    void Init(std::function<void()> toBattle, std::function<void()> toScenario,
              std::function<void()> toSettings);
    // Replaces the change-state button's caption and action.
    void SetChangeStateButton(const std::string& text, std::function<void()> action);
};

}  // namespace railguard
