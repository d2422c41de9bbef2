#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/UICommonButton.h"

namespace railguard {

// The scenario-mode controls of a battle: go on to the next scenario, or restart this one.
class UIScenario : public platform::Behaviour {
public:
    platform::Ref<UICommonButton> nextScenarioButton;
    platform::Ref<UICommonButton> restartScenarioButton;

    template <class V>
    void VisitFields(V& v) {
        v("nextScenarioButton", nextScenarioButton);
        v("restartScenarioButton", restartScenarioButton);
    }

    void Init(std::function<void()> nextScenario, std::function<void()> restartScenario);
    void Show(bool active);
};

}  // namespace railguard
