#pragma once

#include <deque>
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "statemachine/SMRoutineState.h"

namespace railguard {

class Battle;
class TrainConstructor;
class TrainData;

// The game in the battle scene: brings the scene in behind the cover, hands the player's
// train and the enemy queue to its battle and reports the battle's end to the game manager.
class GameState_Battle : public VeyTools::SMRoutineState {
public:
    static constexpr int kSceneIndex = 2;

    GameState_Battle(TrainConstructor& trainConstructor, std::shared_ptr<TrainData> trainData,
                     std::deque<std::shared_ptr<TrainData>> enemyTrainsData);

    TrainConstructor* GetTrainConstructor() const { return trainConstructor_.Get(); }
    const std::shared_ptr<railguard::TrainData>& PlayerTrainData() const { return trainData_; }
    const std::deque<std::shared_ptr<railguard::TrainData>>& EnemyTrainsData() const {
        return enemyTrainsData_;
    }
    // None until the scene is in.
    railguard::Battle* GetBattle() const { return battle_.Get(); }

    platform::Routine Enter() override;
    platform::Routine Exit() override;
    void Abort() override;

private:
    void Leave();

    platform::Ref<railguard::TrainConstructor> trainConstructor_;
    std::shared_ptr<railguard::TrainData> trainData_;
    std::deque<std::shared_ptr<railguard::TrainData>> enemyTrainsData_;
    platform::Ref<railguard::Battle> battle_;
    platform::EventToken exitToken_;
    platform::EventToken completeToken_;
};

}  // namespace railguard
