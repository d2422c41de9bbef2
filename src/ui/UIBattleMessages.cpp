/*
 * Switches three independent battle banners on and off, filling in the text of those that carry
 * one. Showing one banner does not hide the others; HideAll does that for all three, and OnCreate
 * calls it so that none starts visible. Holders and labels that are not set are skipped.
 */
#include "ui/UIBattleMessages.h"

#include <fmt/format.h>

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<UIBattleMessages> kRegistration("UIBattleMessages");

void SetShown(const platform::Ref<platform::SceneObject>& holder, bool active) {
    if (holder) {
        holder->SetActive(active);
    }
}

void SetText(const platform::Ref<platform::Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

}  // namespace

void UIBattleMessages::ShowWarning() {
    SetShown(warningHolder, true);
}

void UIBattleMessages::HideWarning() {
    SetShown(warningHolder, false);
}

void UIBattleMessages::ShowWave(int number) {
    // The text is set before the holder is switched on, so the banner does not appear with the
    // previous wave's number.
    SetText(waveLabel, WaveText(number));
    SetShown(waveHolder, true);
}

void UIBattleMessages::HideWave() {
    SetShown(waveHolder, false);
}

void UIBattleMessages::ShowMessage(const std::string& text) {
    SetText(messageLabel, text);
    SetShown(messageHolder, true);
}

void UIBattleMessages::HideMessage() {
    SetShown(messageHolder, false);
}

void UIBattleMessages::HideAll() {
    HideWarning();
    HideWave();
    HideMessage();
}

std::string UIBattleMessages::WaveText(int number) {
    return fmt::format("WAVE {}", number);
}

void UIBattleMessages::OnCreate() {
    // Overrides whatever visibility the holders were authored with.
    HideAll();
}

}  // namespace railguard
