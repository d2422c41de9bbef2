#pragma once

#include "battle/BattleState.h"

namespace railguard {

// The start of a battle: the player's train sets off alone, the warning shows, the first
// enemy train comes in (with its wave number when there are several), a scenario battle
// shows its controls and briefing, then the countdown runs and the first fight begins.
class BattleState_Prepare : public BattleState {
public:
    BattleState_Prepare(railguard::Battle& battle, Train& playerTrain);

    platform::Routine Enter() override;
    // Leaving during the briefing gives game time back.
    void Abort() override;

private:
    platform::Ref<Train> playerTrain_;
    bool stoppedTime_ = false;
};

}  // namespace railguard
