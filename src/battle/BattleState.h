#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "statemachine/SMRoutineState.h"

namespace railguard {

class Battle;
class Train;

// Base of the states of the "Battle" machine, with the steps they share: bringing in the
// next enemy train, the countdown before a fight, and finishing off a beaten train.
class BattleState : public VeyTools::SMRoutineState {
public:
    explicit BattleState(Battle& battle);

    // None once the battle is gone.
    railguard::Battle* GetBattle() const { return battle_.Get(); }

protected:
    // The next enemy train off the battle's queue, skipping any that are gone; none when the
    // queue is empty.
    Train* TakeNextEnemy();
    // Places the train ten units to the left and `length` + 5 ahead of the player's train,
    // shows and runs it, and sends it backward until it is level with the player's train,
    // where it takes up normal running.
    static void BringIn(Train& arriving, Train& playerTrain, float length);
    // "3", "2", "1", a second each; selecting targets is allowed from its start.
    platform::Routine Countdown();
    // Kills the still living carriages one by one, 0.2 seconds apart, then stops the train,
    // which drifts backward out of view.
    platform::Routine FinishOff(platform::Ref<Train> beaten);
    // Until the train's mover is running normally, or the train is gone.
    platform::Routine WaitUntilMoving(platform::Ref<Train> train);
    // Takes down the wave banner a second after it went up (when the wave was announced),
    // waits until the arriving train runs level, and turns the camera on it.
    platform::Routine SettleArrival(platform::Ref<Train> arriving, bool waveAnnounced);

private:
    platform::Ref<railguard::Battle> battle_;
};

}  // namespace railguard
