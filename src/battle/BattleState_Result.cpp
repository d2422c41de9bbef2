/*
 * Shows the outcome, lets a won battle finish off its last enemy, then reports to the battle. A
 * loss is reported after 2 seconds; a win takes 1 second, the finishing off and then the same 2
 * seconds.
 */
#include "battle/BattleState_Result.h"

#include "assembly/Train.h"
#include "battle/Battle.h"
#include "platform/routine/Waits.h"
#include "ui/UIBattleMessages.h"

namespace railguard {

BattleState_Result::BattleState_Result(railguard::Battle& battle, bool isWin, Train& playerTrain,
                                       Train* enemyTrain)
    : BattleState(battle), playerTrain_(&playerTrain), enemyTrain_(enemyTrain), isWin_(isWin) {}

platform::Routine BattleState_Result::Enter() {
    if (GetBattle() && GetBattle()->Messages()) {
        GetBattle()->Messages()->ShowMessage(isWin_ ? "WIN" : "LOSE");
    }
    if (isWin_) {
        co_await platform::WaitForSeconds(1.0f);
        co_await FinishOff(enemyTrain_);
    }
    co_await platform::WaitForSeconds(2.0f);
    // Looked up again, since the battle may have gone during the waits; then nothing is reported.
    if (railguard::Battle* battle = GetBattle()) {
        battle->Complete(isWin_);
    }
}

}  // namespace railguard
