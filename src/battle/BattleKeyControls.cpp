#include "battle/BattleKeyControls.h"

#include <array>
#include <cstddef>

#include "battle/Battle.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/ui/Button.h"
#include "ui/UIAbilities.h"
#include "ui/UIAbilityButton.h"
#include "ui/UIHoldButton.h"
#include "ui/UITrainMovement.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<BattleKeyControls> kRegistration("BattleKeyControls");

constexpr std::array kAbilityKeys{platform::Key::Digit1, platform::Key::Digit2, platform::Key::Digit3,
                                  platform::Key::Digit4, platform::Key::Digit5, platform::Key::Digit6,
                                  platform::Key::Digit7, platform::Key::Digit8, platform::Key::Digit9};

// The speed button a pair of keys stands for, or none while the display is not wired.
UIHoldButton* SpeedButton(const Battle* battle, bool speedUp) {
    const UITrainMovement* movement = battle ? battle->uiTrainMovement.Get() : nullptr;
    if (!movement) {
        return nullptr;
    }
    return speedUp ? movement->buttonSpeedUp.Get() : movement->buttonSpeedDown.Get();
}

}  // namespace

void BattleKeyControls::OnUpdate() {
    const auto* input = GetEngine().FindGlobal<platform::InputState>();
    if (!input) {
        return;
    }
    UpdateHold(accelerating_, input->GetKey(platform::Key::W) || input->GetKey(platform::Key::Up), true);
    UpdateHold(decelerating_, input->GetKey(platform::Key::S) || input->GetKey(platform::Key::Down), false);
    UseAbilities();
}

void BattleKeyControls::OnDisable() {
    Release(accelerating_, true);
    Release(decelerating_, false);
}

void BattleKeyControls::UpdateHold(bool& held, bool down, bool speedUp) {
    if (down == held) {
        return;
    }
    if (!down) {
        Release(held, speedUp);
        return;
    }
    held = true;
    if (UIHoldButton* button = SpeedButton(battle.Get(), speedUp); button && button->OnPointerDownAction()) {
        button->OnPointerDownAction()();
    }
}

void BattleKeyControls::Release(bool& held, bool speedUp) {
    if (!held) {
        return;
    }
    held = false;
    if (UIHoldButton* button = SpeedButton(battle.Get(), speedUp); button && button->OnPointerUpAction()) {
        button->OnPointerUpAction()();
    }
}

void BattleKeyControls::UseAbilities() {
    const Battle* b = battle.Get();
    const UIAbilities* abilities = b ? b->uiAbilities.Get() : nullptr;
    const auto* input = GetEngine().FindGlobal<platform::InputState>();
    if (!abilities || !input) {
        return;
    }
    for (std::size_t i = 0; i < kAbilityKeys.size(); ++i) {
        if (!input->GetKeyDown(kAbilityKeys[i])) {
            continue;
        }
        // A press of the button itself: a button switched off refuses the key as it would a tap.
        if (UIAbilityButton* shown = abilities->ButtonAt(i); shown && shown->button) {
            shown->button->PointerClick();
        }
    }
}

}  // namespace railguard
