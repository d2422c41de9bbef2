#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/UICommonButton.h"

namespace railguard {

// The scenario briefing shown before a scenario's first countdown: a title, a description
// and a button that confirms it.
class UIScenarioDescription : public platform::Behaviour {
public:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<UICommonButton> confirmButton;

    template <class V>
    void VisitFields(V& v) {
        v("titleText", titleText);
        v("descriptionText", descriptionText);
        v("confirmButton", confirmButton);
    }

    void Set(const std::string& title, const std::string& description, std::function<void()> confirm);
    void Show(bool active);
    // Whether the panel's object is active.
    bool IsActive() const;
};

}  // namespace railguard
