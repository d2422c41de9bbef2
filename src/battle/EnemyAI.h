#pragma once

#include <vector>

#include "battle/AbilityPicker.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace railguard {

class AbilityHandler;
class Train;

// Drives an enemy train in its fights: fires one ability at a time, picked at random and
// tried every frame until it fires, and keeps the train level with the player's train by
// speeding up or braking while battle energy allows. Inactive until its first fight.
class EnemyAI : public platform::Behaviour {
public:
    // Level within this many units either way.
    static constexpr float kLevelDistance = 2.0f;
    // Speeding up or braking starts only with more battle energy than this.
    static constexpr float kMovementEnergyReserve = 20.0f;

    template <class V>
    void VisitFields(V&) {}

    // Also takes the train's abilities as they are now.
    void Init(Train& train, Train& playerTrain);
    bool IsActive() const { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }
    void HandleAbilities();
    void HandleMovement();

    Train* CurrentTrain() const { return currentTrain_.Get(); }
    Train* PlayerTrain() const { return playerTrain_.Get(); }
    // None until one is picked, and between firing it and the next pick.
    AbilityHandler* CurrentAbility() const { return abilities_.CurrentAbility(); }
    const std::vector<platform::Ref<AbilityHandler>>& ActiveAbilities() const {
        return abilities_.Abilities();
    }

    void OnUpdate() override;

private:
    bool CanMove() const;

    platform::Ref<Train> currentTrain_;
    platform::Ref<Train> playerTrain_;
    AbilityPicker abilities_;
    bool isActive_ = false;
};

}  // namespace railguard
