/*
 * Runs one duel as a state of the battle's state machine. Entering points the two trains at each
 * other, switches their abilities on and listens for either being knocked out; the handler that
 * fires then picks the next state. Leaving drops the player's selection, switches abilities off,
 * clears both opponents and ends the subscriptions. The trains are held as references that can
 * turn empty, so the methods fetch and check them again before use.
 */
#include "battle/BattleState_Fight.h"

#include <memory>

#include <glm/vec3.hpp>

#include "assembly/Train.h"
#include "battle/Battle.h"
#include "battle/BattleState_Result.h"
#include "battle/BattleState_WaitNextEnemy.h"
#include "battle/EnemyAI.h"
#include "battle/IBattleSelection.h"
#include "platform/core/SceneObject.h"
#include "statemachine/StateMachineRoutine.h"
#include "world/TrainCamera.h"

namespace railguard {

namespace {

constexpr glm::vec3 kPlayerLookOffset{-10.0f, 0.0f, 0.0f};

// Sets up one side only, so Enter calls it twice with the trains swapped. The opponent is set
// before the abilities go live, so they start with an enemy in place.
void StartFighting(Train& train, Train& opponent) {
    train.SetBattleState();
    train.SetEnemyTrain(&opponent);
    train.ActivateAbilities(true);
}

}  // namespace

BattleState_Fight::BattleState_Fight(railguard::Battle& battle, Train& playerTrain, Train& enemyTrain)
    : BattleState(battle), playerTrain_(&playerTrain), enemyTrain_(&enemyTrain) {}

// The event handlers capture a bare this, so no subscription may outlive the state, even when Exit
// was not run.
BattleState_Fight::~BattleState_Fight() {
    Unsubscribe();
}

platform::Routine BattleState_Fight::Enter() {
    Train* player = playerTrain_.Get();
    Train* enemy = enemyTrain_.Get();
    if (!player || !enemy) {
        co_return;
    }
    playerToken_ = player->OnIncompetent.Subscribe([this] { PlayerTrain_OnIncompetent(); });
    StartFighting(*player, *enemy);
    enemyToken_ = enemy->OnIncompetent.Subscribe([this] { EnemyTrain_OnIncompetent(); });
    StartFighting(*enemy, *player);
    if (EnemyAI* ai = enemy->GetSceneObject().GetComponent<EnemyAI>()) {
        ai->SetIsActive(true);
    }
    // A train that was beaten before this fight reported it to nobody and never will again.
    // A beaten player's train loses, whatever became of the enemy.
    if (player->IsIncompetent()) {
        PlayerTrain_OnIncompetent();
    } else if (enemy->IsIncompetent()) {
        EnemyTrain_OnIncompetent();
    }
}

// Abilities go off on both trains before either opponent is cleared, so neither train is left with
// live abilities and no enemy.
platform::Routine BattleState_Fight::Exit() {
    if (railguard::Battle* battle = GetBattle()) {
        if (IBattleSelection* selection = battle->Selection()) {
            selection->Deselect();
            selection->SetCanSelect(false);
        }
    }
    Train* player = playerTrain_.Get();
    Train* enemy = enemyTrain_.Get();
    if (player) {
        player->ActivateAbilities(false);
    }
    if (enemy) {
        enemy->ActivateAbilities(false);
    }
    if (player) {
        player->ClearEnemyTrain();
    }
    if (enemy) {
        enemy->ClearEnemyTrain();
    }
    Abort();
    co_return;
}

void BattleState_Fight::Abort() {
    Unsubscribe();
}

void BattleState_Fight::PlayerTrain_OnIncompetent() {
    Train* player = playerTrain_.Get();
    Train* enemy = enemyTrain_.Get();
    railguard::Battle* battle = GetBattle();
    if (!player || !battle || !Machine()) {
        return;
    }
    if (enemy) {
        enemy->SetIdleState();
    }
    Machine()->SetState(std::make_shared<BattleState_Result>(*battle, false, *player, enemy));
}

void BattleState_Fight::EnemyTrain_OnIncompetent() {
    Train* player = playerTrain_.Get();
    Train* enemy = enemyTrain_.Get();
    railguard::Battle* battle = GetBattle();
    if (!player || !battle || !Machine()) {
        return;
    }
    player->SetIdleState();
    if (TrainCamera* camera = battle->Camera()) {
        camera->LookAt(player->LookPoint());
        camera->SetLookAtOffset(kPlayerLookOffset);
    }
    // With a train still queued the fight leads to the wait state; with an empty queue the battle
    // is won. A beaten train that is already gone also leads to the result, because the wait state
    // needs a reference to it.
    if (battle->EnemyTrains().empty() || !enemy) {
        Machine()->SetState(std::make_shared<BattleState_Result>(*battle, true, *player, enemy));
    } else {
        Machine()->SetState(std::make_shared<BattleState_WaitNextEnemy>(*battle, *player, *enemy));
    }
}

// May run more than once: Exit gets here through Abort, and the destructor calls it again.
// Clearing each token turns the later call into a no-op, and it is cleared even when the train
// itself is gone.
void BattleState_Fight::Unsubscribe() {
    if (playerToken_) {
        if (Train* player = playerTrain_.Get()) {
            player->OnIncompetent.Unsubscribe(playerToken_);
        }
        playerToken_ = {};
    }
    if (enemyToken_) {
        if (Train* enemy = enemyTrain_.Get()) {
            enemy->OnIncompetent.Unsubscribe(enemyToken_);
        }
        enemyToken_ = {};
    }
}

}  // namespace railguard
