/*
 * Writes the wave counter and clock texts, switches their visibility and binds the settings
 * action. Text and visibility are independent, so a hidden label can be updated before it is
 * shown. Widgets that are not set are skipped.
 */
#include "ui/UIBattle.h"

#include <fmt/format.h>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<UIBattle> kRegistration("UIBattle");

}  // namespace

void UIBattle::Init(std::function<void()> onSettings) {
    if (settingsButton) {
        // Binding through SetClickAction replaces the earlier action, so a repeated Init does not
        // stack listeners.
        settingsButton->SetClickAction(std::move(onSettings), true);
    }
}

void UIBattle::SetWave(int current, int max) {
    if (wavesCounter) {
        wavesCounter->text = WaveText(current, max);
    }
}

void UIBattle::ShowWave(bool active) {
    if (wavesCounter) {
        wavesCounter->GetSceneObject().SetActive(active);
    }
}

void UIBattle::SetTimer(int seconds) {
    if (timer) {
        timer->text = ClockText(seconds);
    }
}

void UIBattle::ShowTimer(bool active) {
    if (timer) {
        timer->GetSceneObject().SetActive(active);
    }
}

std::string UIBattle::WaveText(int current, int max) {
    return fmt::format("WAVE {}/{}", current, max);
}

std::string UIBattle::ClockText(int seconds) {
    // The second remainder drops whole hours: 3725 seconds are 62 minutes, which become 2, and the
    // text reads 02:05.
    const int minutes = (seconds / 60) % 60;
    return fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

}  // namespace railguard
