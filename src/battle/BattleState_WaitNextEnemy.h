#pragma once

#include "battle/BattleState.h"

namespace railguard {

// Between two fights: the beaten enemy train is finished off and falls behind, the next one
// comes in with its wave number, and after the countdown the next fight begins.
class BattleState_WaitNextEnemy : public BattleState {
public:
    BattleState_WaitNextEnemy(railguard::Battle& battle, Train& playerTrain, Train& beatenTrain);

    platform::Routine Enter() override;
    // The beaten train leaves the scene (and the target registry) with this state.
    platform::Routine Exit() override;

private:
    platform::Ref<Train> playerTrain_;
    platform::Ref<Train> beatenTrain_;
};

}  // namespace railguard
