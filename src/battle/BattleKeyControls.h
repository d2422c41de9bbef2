#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace railguard {

class Battle;

// The keyboard beside the battle's touch controls: W or Up held speeds the player's train up,
// S or Down held brakes it (through the speed buttons' own actions), and 1 to 9 press the
// ability buttons in the order they are shown. Letting go of the last key
// of a pair, or this component going away, ends what it started.
class BattleKeyControls : public platform::Behaviour {
public:
    platform::Ref<railguard::Battle> battle;

    template <class V>
    void VisitFields(V& v) {
        v("battle", battle);
    }

    void OnUpdate() override;
    void OnDisable() override;

private:
    // `held` is whether the pair of keys for one speed button holds it now.
    void UpdateHold(bool& held, bool down, bool speedUp);
    void Release(bool& held, bool speedUp);
    void UseAbilities();

    bool accelerating_ = false;
    bool decelerating_ = false;
};

}  // namespace railguard
