/*
 * Bridges two fights: the beaten train is finished off, the next enemy is taken from the battle
 * and brought in, and a new fight starts after the countdown. If no enemy can be taken, the battle
 * is won instead. The routine checks its references again after waits, and Exit hides the beaten
 * train whichever state comes next.
 */
#include "battle/BattleState_WaitNextEnemy.h"

#include <memory>

#include "assembly/Train.h"
#include "battle/Battle.h"
#include "battle/BattleState_Fight.h"
#include "battle/BattleState_Result.h"
#include "platform/routine/Waits.h"
#include "statemachine/StateMachineRoutine.h"
#include "ui/UIBattleMessages.h"

namespace railguard {

BattleState_WaitNextEnemy::BattleState_WaitNextEnemy(railguard::Battle& battle, Train& playerTrain,
                                                     Train& beatenTrain)
    : BattleState(battle), playerTrain_(&playerTrain), beatenTrain_(&beatenTrain) {}

platform::Routine BattleState_WaitNextEnemy::Enter() {
    co_await platform::WaitForSeconds(1.0f);
    co_await FinishOff(beatenTrain_);
    co_await platform::WaitForSeconds(2.5f);

    platform::Ref<Train> arriving;
    {
        Train* player = playerTrain_.Get();
        if (!player || !GetBattle()) {
            co_return;
        }
        arriving = TakeNextEnemy();
        if (!arriving) {
            Machine()->SetState(
                std::make_shared<BattleState_Result>(*GetBattle(), true, *player, beatenTrain_.Get()));
            co_return;
        }
        // Placed by the beaten train's length, not its own.
        const float length = beatenTrain_ ? beatenTrain_->Length() : arriving->Length();
        BringIn(*arriving, *player, length);
        // Counted up before the message below, so that it shows the arriving train's number: after
        // wave 1 it reads 2. The first enemy is brought in by BattleState_Prepare without this
        // step.
        GetBattle()->IncrementWave();
    }
    if (GetBattle()->Messages()) {
        GetBattle()->Messages()->ShowWave(GetBattle()->CurrentWave());
    }
    co_await SettleArrival(arriving, true);
    if (!GetBattle() || !arriving) {
        co_return;
    }
    co_await Countdown();
    Train* player = playerTrain_.Get();
    if (!GetBattle() || !player || !arriving) {
        co_return;
    }
    // Only the new train's generator is started here; BattleState_Prepare starts the player's
    // before the first fight.
    if (arriving->Locomotive() && arriving->Locomotive()->EnergyGenerator()) {
        arriving->Locomotive()->EnergyGenerator()->StartRegeneration();
    }
    Machine()->SetState(std::make_shared<BattleState_Fight>(*GetBattle(), *player, *arriving));
}

// Hiding waits until the state is left because the beaten train's length is still needed to place
// the next one.
platform::Routine BattleState_WaitNextEnemy::Exit() {
    if (Train* beaten = beatenTrain_.Get()) {
        beaten->Show(false);
    }
    co_return;
}

}  // namespace railguard
