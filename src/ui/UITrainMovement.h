#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/UIHoldButton.h"

namespace railguard {

// The two hold-to-act speed buttons: holding one speeds the player's train up, the other
// brakes it, for as long as the button is held.
class UITrainMovement : public platform::Behaviour {
public:
    platform::Ref<UIHoldButton> buttonSpeedUp;
    platform::Ref<UIHoldButton> buttonSpeedDown;

    template <class V>
    void VisitFields(V& v) {
        v("buttonSpeedUp", buttonSpeedUp);
        v("buttonSpeedDown", buttonSpeedDown);
    }

    // Replaces the earlier actions; the buttons play no sound.
    void Init(std::function<void()> onStartAccelerating, std::function<void()> onStopAccelerating,
              std::function<void()> onStartDecelerating, std::function<void()> onStopDecelerating);
};

}  // namespace railguard
