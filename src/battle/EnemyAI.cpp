/*
 * Steers an enemy train frame by frame once a fight has made it active. Init must come first: it
 * supplies both trains and the abilities to choose from. Each active update advances the ability
 * picker, then compares the trains' positions along z and tells the mover to speed up, brake or
 * stop doing either.
 */
#include "battle/EnemyAI.h"

#include "assembly/Train.h"
#include "battle/TrainAbilities.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<EnemyAI> kRegistration("EnemyAI");

}  // namespace

void EnemyAI::Init(Train& train, Train& playerTrain) {
    currentTrain_ = &train;
    playerTrain_ = &playerTrain;
    abilities_.Init(TrainAbilities(train));
}

void EnemyAI::OnUpdate() {
    if (!isActive_) {
        return;
    }
    HandleAbilities();
    HandleMovement();
}

void EnemyAI::HandleAbilities() {
    abilities_.Step(GetEngine().GetRandom());
}

void EnemyAI::HandleMovement() {
    Train* train = currentTrain_.Get();
    Train* player = playerTrain_.Get();
    if (!train || !player || !train->LookPoint() || !player->LookPoint() || !train->Mover()) {
        return;
    }
    TrainMover& mover = *train->Mover();
    const float e = train->LookPoint()->Position().z;
    const float p = player->LookPoint()->Position().z;
    // With the player at z 100 the level band runs from 98 to 102, both ends included: at 97 the
    // train speeds up, at 103 it brakes, and inside the band it ends whichever of the two is under
    // way.
    if (e < p - kLevelDistance) {
        if (CanMove()) {
            mover.StartAccelerating();
        }
    } else if (e > p + kLevelDistance) {
        if (CanMove()) {
            mover.StartDecelerating();
        }
    } else {
        if (mover.CurrentState() == TrainMoverState::Accelerating) {
            mover.StopAccelerating();
        }
        if (mover.CurrentState() == TrainMoverState::Decelerating) {
            mover.StopDecelerating();
        }
    }
}

// Requires the plain Moving state, so a change of speed already under way is not started again
// each frame. Energy must be above the reserve: exactly 20 is not enough. This limits only the
// start, not a change already running.
bool EnemyAI::CanMove() const {
    Train* train = currentTrain_.Get();
    if (!train || !train->Mover() || train->Mover()->CurrentState() != TrainMoverState::Moving) {
        return false;
    }
    const railguard::Locomotive* locomotive = train->Locomotive();
    const EnergyGenerator* generator = locomotive ? locomotive->EnergyGenerator() : nullptr;
    return generator && generator->BattleEnergy() &&
           generator->BattleEnergy()->CurrentValue() > kMovementEnergyReserve;
}

}  // namespace railguard
