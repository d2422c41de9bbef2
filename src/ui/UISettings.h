#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class Toggle;
}  // namespace platform

namespace railguard {

class UICommonButton;

// The settings overlay of both scenes: music and effect toggles, a close button and, when
// the caller gives an exit, an exit button. Game time stands still while it is shown.
class UISettings : public platform::Behaviour {
public:
    platform::Ref<platform::Toggle> musicToggle;
    platform::Ref<platform::Toggle> sfxToggle;
    platform::Ref<platform::SceneObject> buttonsHolder;
    platform::Ref<UICommonButton> exitButton;
    platform::Ref<UICommonButton> closeButton;

    template <class V>
    void VisitFields(V& v) {
        v("musicToggle", musicToggle);
        v("sfxToggle", sfxToggle);
        v("buttonsHolder", buttonsHolder);
        v("exitButton", exitButton);
        v("closeButton", closeButton);
    }

    // Binds the close button and, when `onExit` is given, shows and binds the exit button.
    void Set(std::function<void()> onExit);
    // Stops game time, then shows the overlay.
    void Show();
    // Leaves game time as it is: the overlay is closed through its buttons.
    void Hide();

    void OnMusicToggle();
    void OnSFXToggle();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ResumeTime();
    void MusicToggle_OnValueChanged(bool isOn);
    void SfxToggle_OnValueChanged(bool isOn);
};

}  // namespace railguard
