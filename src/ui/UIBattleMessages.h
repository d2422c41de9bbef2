#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace railguard {

// The three centre-screen banners of a battle: the warning before an enemy arrives, the wave
// number, and a free message (the countdown, the result). All hidden when created.
class UIBattleMessages : public platform::Behaviour {
public:
    platform::Ref<platform::SceneObject> warningHolder;
    platform::Ref<platform::SceneObject> waveHolder;
    platform::Ref<platform::Text> waveLabel;
    platform::Ref<platform::SceneObject> messageHolder;
    platform::Ref<platform::Text> messageLabel;

    template <class V>
    void VisitFields(V& v) {
        v("warningHolder", warningHolder);
        v("waveHolder", waveHolder);
        v("waveLabel", waveLabel);
        v("messageHolder", messageHolder);
        v("messageLabel", messageLabel);
    }

    void ShowWarning();
    void HideWarning();
    void ShowWave(int number);
    void HideWave();
    void ShowMessage(const std::string& text);
    void HideMessage();
    void HideAll();

    static std::string WaveText(int number);

    void OnCreate() override;
};

}  // namespace railguard
