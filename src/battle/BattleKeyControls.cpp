/*
 * Polls the global input state on every update and handles it in two ways: speed as a held level,
 * abilities and weapon changes as single presses. The inputs for one speed direction are merged
 * into one down value, and UpdateHold forwards just its changes to the display's hold button, with
 * accelerating_ and decelerating_ remembering the last state. Ability presses and weapon changes
 * keep no state here. Disabling the component ends both holds, since no later update would do it.
 */
#include "battle/BattleKeyControls.h"

#include <array>

#include "battle/Battle.h"
#include "battle/BattleSelector.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/GamepadState.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/ui/Button.h"
#include "ui/UIAbilities.h"
#include "ui/UIAbilityButton.h"
#include "ui/UIHoldButton.h"
#include "ui/UITrainMovement.h"

namespace railguard {

namespace {

using platform::GamepadAxis;
using platform::GamepadButton;
using platform::Key;

const platform::ComponentRegistration<BattleKeyControls> kRegistration("BattleKeyControls");

constexpr std::array kAbilityKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                                  Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
// Matched to kAbilityKeys by position, so South and Digit1 both press the ability button at index
// 0.
constexpr std::array kAbilityPadButtons{GamepadButton::South, GamepadButton::East, GamepadButton::West,
                                        GamepadButton::North};

// The speed button a set of inputs stands for, or none while the display is not wired.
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
    const platform::GamepadState& pads = input->Gamepads();
    const float stick = pads.GetAxis(GamepadAxis::LeftY);
    // The inputs are joined before UpdateHold sees them: letting go of W while Up is still down
    // keeps the value true, so the hold carries on without a break.
    UpdateHold(accelerating_,
               input->GetKey(Key::W) || input->GetKey(Key::Up) ||
                   pads.GetAxis(GamepadAxis::RightTrigger) >= triggerThreshold || stick >= stickThreshold,
               true);
    UpdateHold(decelerating_,
               input->GetKey(Key::S) || input->GetKey(Key::Down) ||
                   pads.GetAxis(GamepadAxis::LeftTrigger) >= triggerThreshold || stick <= -stickThreshold,
               false);
    UseAbilities(*input);
    CycleWeapons(*input);
}

void BattleKeyControls::OnDisable() {
    Release(accelerating_, true);
    Release(decelerating_, false);
}

// Acts on the edges of `down`, so a key held for many frames calls the button's pointer-down
// action once.
void BattleKeyControls::UpdateHold(bool& held, bool down, bool speedUp) {
    if (down == held) {
        return;
    }
    if (!down) {
        Release(held, speedUp);
        return;
    }
    // Set even when there is no button to call: the hold then counts as begun, and the action is
    // not tried again until the inputs are let go and pressed anew.
    held = true;
    if (UIHoldButton* button = SpeedButton(battle.Get(), speedUp); button && button->OnPointerDownAction()) {
        button->OnPointerDownAction()();
    }
}

// Does nothing unless a hold is on, which lets OnDisable call it for both directions whatever was
// pressed.
void BattleKeyControls::Release(bool& held, bool speedUp) {
    if (!held) {
        return;
    }
    held = false;
    if (UIHoldButton* button = SpeedButton(battle.Get(), speedUp); button && button->OnPointerUpAction()) {
        button->OnPointerUpAction()();
    }
}

void BattleKeyControls::UseAbilities(const platform::InputState& input) {
    for (std::size_t i = 0; i < kAbilityKeys.size(); ++i) {
        // The bound is tested first because there are fewer pad buttons than keys: index 4
        // (Digit5) stops there and never reads past the array.
        const bool padPressed =
            i < kAbilityPadButtons.size() && input.Gamepads().GetButtonDown(kAbilityPadButtons[i]);
        if (input.GetKeyDown(kAbilityKeys[i]) || padPressed) {
            PressAbility(i);
        }
    }
}

void BattleKeyControls::PressAbility(std::size_t index) {
    const Battle* b = battle.Get();
    const UIAbilities* abilities = b ? b->uiAbilities.Get() : nullptr;
    if (!abilities) {
        return;
    }
    // A press of the button itself: a button switched off refuses it as it would a tap.
    if (UIAbilityButton* shown = abilities->ButtonAt(index); shown && shown->button) {
        shown->button->PointerClick();
    }
}

void BattleKeyControls::CycleWeapons(const platform::InputState& input) {
    BattleSelector* selector = BattleSelector::Instance();
    if (!selector) {
        return;
    }
    if (input.Gamepads().GetButtonDown(GamepadButton::RightShoulder)) {
        selector->SelectNextWeapon();
    }
    if (input.Gamepads().GetButtonDown(GamepadButton::LeftShoulder)) {
        selector->SelectPreviousWeapon();
    }
}

}  // namespace railguard
