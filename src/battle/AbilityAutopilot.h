#pragma once

#include "battle/AbilityPicker.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace railguard {

class Train;

// Uses a train's abilities the way the enemy AI does, every frame, with nobody at the
// buttons: how a battle fought without a player (headless, a simulation) gets the player's
// abilities used. Outside fights the handlers refuse, so it may stay on for a whole battle.
// An enemy train fights once, so its AI may wait on a dead module's ability for the rest of
// that fight; the player's train fights every wave, so a pick whose module has died (its
// handler switched off for good) is given up, as no player would keep pressing a dead button.
class AbilityAutopilot : public platform::Behaviour {
public:
    template <class V>
    void VisitFields(V&) {}

    // Adds an autopilot to the train's object, driving the train's abilities as they are now.
    static AbilityAutopilot& AddTo(Train& train);

    // Takes the train's abilities as they are now.
    void Init(Train& train);
    Train* CurrentTrain() const { return train_.Get(); }
    const AbilityPicker& Picker() const { return picker_; }

    void OnUpdate() override;

private:
    platform::Ref<Train> train_;
    AbilityPicker picker_;
};

}  // namespace railguard
