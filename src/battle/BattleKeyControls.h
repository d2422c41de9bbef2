#pragma once

#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class InputState;
}

namespace railguard {

class Battle;

// The keyboard and game controllers beside the battle's touch controls, going through the
// same buttons and selector a finger uses. Speed: W or Up, the right trigger or the left
// stick pushed up hold the speed-up button; S or Down, the left trigger or the stick pulled
// down hold the speed-down button. Letting go of the last of them, or this component going
// away, ends the hold. Abilities: 1 to 9, and the face buttons (south, east, west, north)
// for the first four, press the ability buttons in the order they are shown. The shoulders
// move the weapon selection to the next (right) or previous (left) of the player's weapons.
class BattleKeyControls : public platform::Behaviour {
public:
    platform::Ref<railguard::Battle> battle;
    // How far a trigger is pulled, or the stick pushed, before it counts (0 to 1).
    float triggerThreshold = 0.5f;
    float stickThreshold = 0.5f;

    template <class V>
    void VisitFields(V& v) {
        v("battle", battle);
        v("triggerThreshold", triggerThreshold);
        v("stickThreshold", stickThreshold);
    }

    void OnUpdate() override;
    void OnDisable() override;

private:
    // `held` is whether the inputs for one speed button hold it now.
    void UpdateHold(bool& held, bool down, bool speedUp);
    void Release(bool& held, bool speedUp);
    void UseAbilities(const platform::InputState& input);
    void PressAbility(std::size_t index);
    void CycleWeapons(const platform::InputState& input);

    bool accelerating_ = false;
    bool decelerating_ = false;
};

}  // namespace railguard
