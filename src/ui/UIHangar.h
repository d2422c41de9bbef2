#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/UICommonButton.h"

namespace railguard {

// The hangar screen's four buttons: battle, scenario, change of editing mode, settings.
class UIHangar : public platform::Behaviour {
public:
    using Action = std::function<void()>;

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

    void Init(Action toBattle, Action toScenario, Action toSettings);
    // Replaces the earlier caption and binding.
    void SetChangeStateButton(const std::string& text, Action action);
};

}  // namespace railguard
