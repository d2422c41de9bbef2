/*
 * Implements the steps that the battle's states share, mostly as coroutines spread over many
 * frames. Trains and the battle are held through Refs and looked up again after a wait, because
 * either may be destroyed while a step is suspended. An enemy's path leads from TakeNextEnemy
 * through BringIn, which starts its approach, to SettleArrival, which waits for that approach to
 * end before the camera turns.
 */
#include "battle/BattleState.h"

#include <string>

#include "assembly/Train.h"
#include "battle/Battle.h"
#include "battle/IBattleSelection.h"
#include "combat/Unit.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/routine/Waits.h"
#include "ui/UIBattleMessages.h"
#include "world/TrainCamera.h"

namespace railguard {

namespace {

constexpr float kArrivalLeft = -10.0f;
constexpr float kArrivalAhead = 5.0f;
constexpr float kCountdownStep = 1.0f;
constexpr float kFinishOffStep = 0.2f;
constexpr float kWaveBannerTime = 1.0f;
constexpr float kAfterWaveBanner = 0.5f;
constexpr glm::vec3 kEnemyLookOffset{0.0f, 0.0f, -2.0f};

// The player's train's z, read anew on every test of the arriving train's adjustment.
float PlayerZ(const platform::Ref<Train>& player, float last) {
    // Falls back to the z noted when the approach began, so the arriving train still has a goal if
    // the player's train is destroyed.
    Train* train = player.Get();
    return train ? train->GetTransform().Position().z : last;
}

}  // namespace

BattleState::BattleState(railguard::Battle& battle) : battle_(&battle) {}

Train* BattleState::TakeNextEnemy() {
    railguard::Battle* battle = GetBattle();
    if (!battle) {
        return nullptr;
    }
    Train* next = nullptr;
    // Entries are popped whether or not their train still exists, so the loop ends at the first
    // living train or with an empty queue.
    while (!next && !battle->EnemyTrains().empty()) {
        next = battle->EnemyTrains().front().Get();
        battle->EnemyTrains().pop_front();
    }
    return next;
}

void BattleState::BringIn(Train& arriving, Train& playerTrain, float length) {
    // With the player's train at z 20 and a length of 30, the arriving train starts at z 55 and 10
    // units to the left. It is placed before it is shown, so it does not appear at its old
    // position.
    arriving.GetTransform().SetPosition(playerTrain.GetTransform().Position() +
                                        glm::vec3(kArrivalLeft, 0.0f, length + kArrivalAhead));
    arriving.Show(true);
    arriving.Run();
    TrainMover* mover = arriving.Mover();
    if (!mover) {
        return;
    }
    // The callbacks run after this function has returned, so they capture Refs and not the raw
    // train and mover pointers.
    platform::Ref<Train> player = &playerTrain;
    platform::Ref<TrainMover> arrivingMover = mover;
    const float startZ = playerTrain.GetTransform().Position().z;
    mover->AdjustPosition([player, startZ] { return PlayerZ(player, startZ); },
                          [arrivingMover] {
                              if (TrainMover* m = arrivingMover.Get()) {
                                  m->Move();
                              }
                          });
}

platform::Routine BattleState::Countdown() {
    if (railguard::Battle* battle = GetBattle()) {
        if (IBattleSelection* selection = battle->Selection()) {
            selection->SetCanSelect(true);
        }
    }
    for (int n = 3; n >= 1; --n) {
        // Looked up on both sides of the wait, as the battle or its message display may go within
        // that second.
        if (railguard::Battle* battle = GetBattle(); battle && battle->Messages()) {
            battle->Messages()->ShowMessage(std::to_string(n));
        }
        co_await platform::WaitForSeconds(kCountdownStep);
        if (railguard::Battle* battle = GetBattle(); battle && battle->Messages()) {
            battle->Messages()->HideMessage();
        }
    }
}

platform::Routine BattleState::FinishOff(platform::Ref<Train> beaten) {
    Train* train = beaten.Get();
    if (!train) {
        co_return;
    }
    // A copy: killing a carriage may change what the train holds.
    const std::vector<platform::Ref<Carriage>> carriages = train->Carriages();
    for (const auto& carriage : carriages) {
        Carriage* c = carriage.Get();
        Unit* unit = c ? c->GetSceneObject().GetComponent<Unit>() : nullptr;
        // Carriages already dead are skipped without a wait: of three with one dead, the step
        // takes 0.4 seconds.
        if (!unit || unit->IsDead()) {
            continue;
        }
        unit->Kill();
        co_await platform::WaitForSeconds(kFinishOffStep);
    }
    if (Train* stillThere = beaten.Get(); stillThere && stillThere->Mover()) {
        stillThere->Mover()->Stop();
    }
}

platform::Routine BattleState::WaitUntilMoving(platform::Ref<Train> train) {
    // Capturing by reference holds here because `train` is a coroutine parameter and lives in the
    // frame for as long as the wait does. A train without a mover also ends the wait, which would
    // otherwise never finish.
    auto moving = [&train] {
        Train* t = train.Get();
        return !t || !t->Mover() || t->Mover()->CurrentState() == TrainMoverState::Moving;
    };
    co_await platform::WaitUntil(moving);
}

platform::Routine BattleState::SettleArrival(platform::Ref<Train> arriving, bool waveAnnounced) {
    if (waveAnnounced) {
        // An announced wave adds 1.5 seconds before the arrival is checked: 1 with the banner up
        // and 0.5 after it is hidden.
        co_await platform::WaitForSeconds(kWaveBannerTime);
        if (GetBattle() && GetBattle()->Messages()) {
            GetBattle()->Messages()->HideWave();
        }
        co_await platform::WaitForSeconds(kAfterWaveBanner);
    }
    co_await WaitUntilMoving(arriving);
    // The wait above also ends when the train is gone, so both are tested again before the camera
    // is turned.
    if (!GetBattle() || !arriving) {
        co_return;
    }
    if (TrainCamera* camera = GetBattle()->Camera()) {
        camera->LookAt(arriving->LookPoint());
        camera->SetLookAtOffset(kEnemyLookOffset);
    }
}

}  // namespace railguard
