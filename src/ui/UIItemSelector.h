#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/UICommonButton.h"

namespace railguard {

// A left and right pair of buttons that step through a choice (the hangar's carriages).
class UIItemSelector : public platform::Behaviour {
public:
    platform::Ref<UICommonButton> buttonLeft;
    platform::Ref<UICommonButton> buttonRight;

    template <class V>
    void VisitFields(V& v) {
        v("buttonLeft", buttonLeft);
        v("buttonRight", buttonRight);
    }

    void Init(std::function<void()> onLeft, std::function<void()> onRight);
};

}  // namespace railguard
