#pragma once

#include "battle/BattleState.h"
#include "platform/core/Event.h"

namespace railguard {

// One duel: both trains fight until one of them is knocked out. The player's train beaten
// loses the battle; the enemy's beaten goes on to the next enemy or wins the battle. A fight
// that starts with a train already beaten (between fights a missile still in flight may
// finish one off, and a train reports that only once) ends at once the same way.
class BattleState_Fight : public BattleState {
public:
    BattleState_Fight(railguard::Battle& battle, Train& playerTrain, Train& enemyTrain);
    ~BattleState_Fight() override;

    platform::Routine Enter() override;
    platform::Routine Exit() override;
    void Abort() override;

    Train* PlayerTrain() const { return playerTrain_.Get(); }
    Train* EnemyTrain() const { return enemyTrain_.Get(); }

private:
    void PlayerTrain_OnIncompetent();
    void EnemyTrain_OnIncompetent();
    void Unsubscribe();

    platform::Ref<Train> playerTrain_;
    platform::Ref<Train> enemyTrain_;
    // States are not engine objects: their subscriptions are held by token.
    platform::EventToken playerToken_;
    platform::EventToken enemyToken_;
};

}  // namespace railguard
