/*
 * Plays the opening of a battle as one long routine, from the player's train setting off to the
 * first fight. Between its waits the battle or a train may disappear, so the routine looks them up
 * again after a wait and ends quietly when one it needs is missing. Only references that notice
 * this, not raw train pointers, are carried from one wait to the next. The briefing stops game
 * time, and a flag shared with Abort records that it has to be started again.
 */
#include "battle/BattleState_Prepare.h"

#include <memory>

#include "assembly/Train.h"
#include "battle/Battle.h"
#include "battle/BattleState_Fight.h"
#include "battle/BattleState_Result.h"
#include "battle/IScenarioFlow.h"
#include "data/ScenarioTemplate.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Waits.h"
#include "statemachine/StateMachineRoutine.h"
#include "ui/UIBattleMessages.h"
#include "ui/UIScenario.h"
#include "ui/UIScenarioDescription.h"
#include "world/TrainCamera.h"

namespace railguard {

namespace {

// Does nothing for a missing train, a train without a locomotive or a locomotive without a
// generator, so callers need no checks of their own.
void StartRegeneration(Train* train) {
    if (train && train->Locomotive() && train->Locomotive()->EnergyGenerator()) {
        train->Locomotive()->EnergyGenerator()->StartRegeneration();
    }
}

}  // namespace

BattleState_Prepare::BattleState_Prepare(railguard::Battle& battle, Train& playerTrain)
    : BattleState(battle), playerTrain_(&playerTrain) {}

platform::Routine BattleState_Prepare::Enter() {
    {
        Train* player = playerTrain_.Get();
        railguard::Battle* battle = GetBattle();
        if (!player || !battle) {
            co_return;
        }
        if (player->Mover()) {
            player->Mover()->Move();
        }
        player->Run();
        if (battle->Camera()) {
            battle->Camera()->SetActive(true);
        }
    }
    co_await platform::WaitForSeconds(1.0f);
    if (GetBattle() && GetBattle()->Messages()) {
        GetBattle()->Messages()->ShowWarning();
    }
    co_await platform::WaitForSeconds(2.0f);
    if (GetBattle() && GetBattle()->Messages()) {
        GetBattle()->Messages()->HideWarning();
    }
    co_await platform::WaitForSeconds(0.5f);

    // Declared outside the block because it has to last through the later waits, while the raw
    // player pointer inside must not.
    platform::Ref<Train> enemy;
    {
        Train* player = playerTrain_.Get();
        if (!player || !GetBattle()) {
            co_return;
        }
        enemy = TakeNextEnemy();
        if (!enemy) {
            // Nothing left to fight: the trains were destroyed under the battle.
            platform::Log::Error("Battle: no enemy train is left to fight");
            // The battle counts as lost, and the null opponent tells the result state that there
            // was none. The return keeps the routine from going on to bring in an empty enemy.
            Machine()->SetState(std::make_shared<BattleState_Result>(*GetBattle(), false, *player, nullptr));
            co_return;
        }
        BringIn(*enemy, *player, enemy->Length());
    }
    // A wave number is shown only from two waves up: with MaxWaves at 1 there is no message, and
    // SettleArrival is told so through the same flag.
    const bool showWave = GetBattle() && GetBattle()->MaxWaves() >= 2;
    if (showWave && GetBattle()->Messages()) {
        GetBattle()->Messages()->ShowWave(GetBattle()->CurrentWave());
    }
    co_await SettleArrival(enemy, showWave);
    if (!GetBattle() || !enemy) {
        co_return;
    }

    if (IScenarioFlow* flow = GetBattle()->ScenarioFlow(); flow && !flow->ScenariosIsComplete()) {
        co_await platform::WaitForSeconds(1.0f);
        // The flow is fetched again because the battle may have gone during the second of waiting.
        flow = GetBattle() ? GetBattle()->ScenarioFlow() : nullptr;
        if (!flow) {
            co_return;
        }
        const ScenarioTemplate* scenario = flow->GetCurrentScenario();
        // The callbacks belong to the controls and can be pressed after this state has ended, so
        // they hold the flow by reference and do nothing once it is gone.
        platform::Ref<IScenarioFlow> game = flow;
        if (UIScenario* controls = GetBattle()->UIScenario()) {
            controls->Init(
                [game] {
                    if (IScenarioFlow* g = game.Get()) {
                        g->CompleteBattle(true);
                    }
                },
                [game] {
                    if (IScenarioFlow* g = game.Get()) {
                        g->StartCurrentScenario();
                    }
                });
            controls->Show(true);
        }
        UIScenarioDescription* description = GetBattle()->UIScenarioDescription();
        if (scenario && scenario->ShowDescription() && description) {
            platform::Ref<UIScenarioDescription> panel = description;
            description->Set(scenario->Title(), scenario->Description(), [panel] {
                if (UIScenarioDescription* p = panel.Get()) {
                    p->Show(false);
                }
            });
            description->Show(true);
            platform::TimeState& time = GetBattle()->GetEngine().GetTime();
            time.timeScale = 0.0f;
            stoppedTime_ = true;
            // A panel destroyed while open counts as dismissed too; otherwise the wait would go on
            // with game time stopped.
            auto dismissed = [&panel] { return !panel || !panel->IsActive(); };
            co_await platform::WaitUntil(dismissed);
            time.timeScale = 1.0f;
            stoppedTime_ = false;
        }
    }

    co_await Countdown();
    Train* player = playerTrain_.Get();
    if (!GetBattle() || !player || !enemy) {
        co_return;
    }
    // Energy starts to regenerate only after the countdown, for both trains together, just before
    // the fight is entered.
    StartRegeneration(player);
    StartRegeneration(enemy.Get());
    Machine()->SetState(std::make_shared<BattleState_Fight>(*GetBattle(), *player, *enemy));
}

// When the routine is cut off during the briefing, its own line that restores the time scale is
// not reached, so it is done here. Without the flag set, the time scale is left alone.
void BattleState_Prepare::Abort() {
    if (stoppedTime_) {
        if (railguard::Battle* battle = GetBattle()) {
            battle->GetEngine().GetTime().timeScale = 1.0f;
        }
        stoppedTime_ = false;
    }
}

}  // namespace railguard
