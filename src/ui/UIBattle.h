#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/UICommonButton.h"

namespace railguard {

// The battle's top bar: the settings button, the wave counter and the battle clock.
class UIBattle : public platform::Behaviour {
public:
    platform::Ref<UICommonButton> settingsButton;
    platform::Ref<platform::Text> wavesCounter;
    platform::Ref<platform::Text> timer;

    template <class V>
    void VisitFields(V& v) {
        v("settingsButton", settingsButton);
        v("wavesCounter", wavesCounter);
        v("timer", timer);
    }

    void Init(std::function<void()> onSettings);
    void SetWave(int current, int max);
    void ShowWave(bool active);
    // Minutes and seconds of `seconds`, two digits each; whole hours are left out.
    void SetTimer(int seconds);
    void ShowTimer(bool active);

    static std::string WaveText(int current, int max);
    static std::string ClockText(int seconds);
};

}  // namespace railguard
