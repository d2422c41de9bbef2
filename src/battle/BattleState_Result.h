#pragma once

#include "battle/BattleState.h"

namespace railguard {

// The end of a battle: "WIN" or "LOSE", a won battle's last enemy finished off, then the
// result goes to the battle. The message stays until the scene is left.
class BattleState_Result : public BattleState {
public:
    // `enemyTrain` is the last opponent, none when there was none to fight.
    BattleState_Result(railguard::Battle& battle, bool isWin, Train& playerTrain, Train* enemyTrain);

    platform::Routine Enter() override;

    bool IsWin() const { return isWin_; }

private:
    platform::Ref<Train> playerTrain_;
    platform::Ref<Train> enemyTrain_;
    bool isWin_;
};

}  // namespace railguard
