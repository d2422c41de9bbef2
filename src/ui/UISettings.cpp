/*
 * Runs the settings overlay: it binds the buttons, stops and restarts game time, and carries the
 * toggle states to the audio manager. Show sets the time scale to zero, and the button actions
 * made in Set bring it back before they close the overlay or leave. While the component is
 * enabled, a toggle change goes through its handler to the music or effects channel.
 */
#include "ui/UISettings.h"

#include "audio/AudioManager.h"
#include "audio/SoundParameter.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Toggle.h"
#include "ui/UICommonButton.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UISettings> kRegistration("UISettings");
}

void UISettings::Set(std::function<void()> onExit) {
    // The button actions hold a reference instead of a bare this, so a click checks that the
    // overlay still exists before using it.
    platform::Ref<UISettings> self(this);
    if (UICommonButton* close = closeButton.Get()) {
        close->SetClickAction(
            [self] {
                if (UISettings* settings = self.Get()) {
                    settings->ResumeTime();
                    settings->Hide();
                }
            },
            true);
    }
    // An empty std::function converts to false, which hides the holder. This test must come before
    // onExit is moved into the exit action below, since a moved-from function has no dependable
    // value.
    if (platform::SceneObject* holder = buttonsHolder.Get()) {
        holder->SetActive(static_cast<bool>(onExit));
    }
    if (UICommonButton* exit = exitButton.Get()) {
        if (onExit) {
            exit->SetClickAction(
                [self, onExit = std::move(onExit)] {
                    // Time is resumed before the exit runs, so the caller's action does not start
                    // with the clock stopped. The exit runs even if the overlay is gone.
                    if (UISettings* settings = self.Get()) {
                        settings->ResumeTime();
                    }
                    onExit();
                },
                true);
        } else {
            // Replaces the exit action an earlier call may have bound.
            exit->SetClickAction(nullptr, true);
        }
    }
}

void UISettings::Show() {
    GetEngine().GetTime().timeScale = 0.0f;
    GetSceneObject().SetActive(true);
}

void UISettings::Hide() {
    GetSceneObject().SetActive(false);
}

void UISettings::ResumeTime() {
    // Sets normal speed outright; the scale from before Show is not kept.
    GetEngine().GetTime().timeScale = 1.0f;
}

void UISettings::OnEnable() {
    if (AudioManager* audio = AudioManager::Instance()) {
        if (platform::Toggle* toggle = musicToggle.Get()) {
            // Shows the stored state without raising a change, so filling in the toggle does not
            // write the setting back.
            toggle->SetIsOnWithoutNotify(audio->Music().IsEnabled());
        }
        if (platform::Toggle* toggle = sfxToggle.Get()) {
            toggle->SetIsOnWithoutNotify(audio->SFX().IsEnabled());
        }
    }
    if (platform::Toggle* toggle = musicToggle.Get()) {
        toggle->onValueChanged.Subscribe(this, &UISettings::MusicToggle_OnValueChanged);
    }
    if (platform::Toggle* toggle = sfxToggle.Get()) {
        toggle->onValueChanged.Subscribe(this, &UISettings::SfxToggle_OnValueChanged);
    }
}

void UISettings::OnDisable() {
    if (platform::Toggle* toggle = musicToggle.Get()) {
        toggle->onValueChanged.Unsubscribe(this, &UISettings::MusicToggle_OnValueChanged);
    }
    if (platform::Toggle* toggle = sfxToggle.Get()) {
        toggle->onValueChanged.Unsubscribe(this, &UISettings::SfxToggle_OnValueChanged);
    }
}

void UISettings::OnMusicToggle() {
    AudioManager* audio = AudioManager::Instance();
    platform::Toggle* toggle = musicToggle.Get();
    if (audio && toggle) {
        audio->Music().SetIsEnabled(toggle->IsOn());
    }
}

void UISettings::OnSFXToggle() {
    AudioManager* audio = AudioManager::Instance();
    platform::Toggle* toggle = sfxToggle.Get();
    if (audio && toggle) {
        audio->SFX().SetIsEnabled(toggle->IsOn());
    }
}

void UISettings::MusicToggle_OnValueChanged(bool) {
    OnMusicToggle();
}

void UISettings::SfxToggle_OnValueChanged(bool) {
    OnSFXToggle();
}

}  // namespace railguard
