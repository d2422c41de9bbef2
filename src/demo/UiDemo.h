#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace railguard {

// Drives the user-interface demo screen: the button plays the tap sound and counts taps,
// the toggle fades the music in and out, and the bar fills and empties on a tween.
class UiDemo : public platform::Behaviour {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> counter;
    platform::Ref<platform::Toggle> musicToggle;
    platform::Ref<platform::Image> bar;
    platform::Ref<platform::AudioSource> tapSound;
    platform::Ref<platform::AudioSource> music;
    float barSeconds = 2.0f;
    float musicFadeSeconds = 0.5f;

    template <class V>
    void VisitFields(V& v) {
        v("button", button);
        v("counter", counter);
        v("musicToggle", musicToggle);
        v("bar", bar);
        v("tapSound", tapSound);
        v("music", music);
        v("barSeconds", barSeconds);
        v("musicFadeSeconds", musicFadeSeconds);
    }

    void OnStart() override;
    void OnDestroy() override;

private:
    void Button_OnClick();
    void MusicToggle_OnValueChanged(bool on);
    void FillBar(float to);

    int taps_ = 0;
    float musicVolume_ = 1.0f;
};

}  // namespace railguard
