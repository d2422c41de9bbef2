#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "statemachine/SMRoutineState.h"

namespace railguard {

class EnemyGenerator;
class IHangarController;
class TrainConstructor;
class TrainData;

// The game in the hangar scene: brings the scene in behind the cover (or keeps it when it is
// already loaded), hands the player's train to the hangar and, when the player leaves for a
// battle, generates the enemies and moves to the battle state.
class GameState_Hangar : public VeyTools::SMRoutineState {
public:
    static constexpr int kSceneIndex = 1;

    GameState_Hangar(TrainConstructor& trainConstructor, std::shared_ptr<TrainData> trainData);

    TrainConstructor* GetTrainConstructor() const { return trainConstructor_.Get(); }
    const std::shared_ptr<railguard::TrainData>& PlayerTrainData() const { return trainData_; }
    // None until the scene is in, or when the scene lacks them.
    IHangarController* Hangar() const { return hangar_.Get(); }
    railguard::EnemyGenerator* GetEnemyGenerator() const { return enemyGenerator_.Get(); }

    platform::Routine Enter() override;
    platform::Routine Exit() override;
    void Abort() override;

private:
    void Unsubscribe();
    void Hangar_OnToBattle(const std::shared_ptr<railguard::TrainData>& trainData);

    platform::Ref<railguard::TrainConstructor> trainConstructor_;
    std::shared_ptr<railguard::TrainData> trainData_;
    platform::Ref<IHangarController> hangar_;
    platform::Ref<railguard::EnemyGenerator> enemyGenerator_;
    platform::EventToken toBattleToken_;
    platform::EventToken toScenarioToken_;
};

}  // namespace railguard
