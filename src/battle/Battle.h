#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "statemachine/StateMachineRoutine.h"

namespace railguard {

class AbilityHandler;
class Drag;
class EnvironmentLoader;
class IBattleSelection;
class IBattleSettings;
class IScenarioFlow;
class Train;
class TrainCamera;
class TrainConstructor;
class TrainData;
class UIAbilities;
class UIBattle;
class UIBattleEnergy;
class UIBattleMessages;
class UIScenario;
class UIScenarioDescription;
class UITrainMovement;

// Runs one battle of the battle scene: builds the player's train and every enemy train at
// once, wires the display, the camera and the scenery to the player's train, and carries the
// battle through its "Battle" machine (preparation, fights, waiting for the next enemy,
// result). Counts the waves and the seconds shown on the display.
class Battle : public platform::Behaviour {
public:
    platform::Ref<UIBattle> uiElement;
    platform::Ref<UIAbilities> uiAbilities;
    platform::Ref<UITrainMovement> uiTrainMovement;
    platform::Ref<UIBattleEnergy> uiBattleEnergy;
    platform::Ref<UIBattleMessages> uiBattleMessages;
    platform::Ref<railguard::UIScenario> uiScenario;
    platform::Ref<railguard::UIScenarioDescription> uiScenarioDescription;
    platform::Ref<platform::Transform> playerSpawnPoint;
    platform::Ref<platform::Transform> enemySpawnPoint;
    platform::Ref<EnvironmentLoader> environmentLoader;
    platform::Ref<TrainCamera> trainCamera;
    platform::Ref<railguard::Drag> drag;

    template <class V>
    void VisitFields(V& v) {
        v("uiElement", uiElement);
        v("uiAbilities", uiAbilities);
        v("uiTrainMovement", uiTrainMovement);
        v("uiBattleEnergy", uiBattleEnergy);
        v("uiBattleMessages", uiBattleMessages);
        v("uiScenario", uiScenario);
        v("uiScenarioDescription", uiScenarioDescription);
        v("playerSpawnPoint", playerSpawnPoint);
        v("enemySpawnPoint", enemySpawnPoint);
        v("environmentLoader", environmentLoader);
        v("trainCamera", trainCamera);
        v("drag", drag);
    }

    // Raised when the player leaves through the settings panel.
    platform::Event<std::shared_ptr<TrainData>> OnExit;
    // Raised once the battle has ended (isWin, the player's train data).
    platform::Event<bool, std::shared_ptr<TrainData>> OnComplete;

    // What the battle works with beside its scene: the settings panel, the player's target
    // selection and the game flow. Each may be absent: without a flow the battle is a
    // free-mode one with the exit offered. Set them before Init.
    void SetSettings(IBattleSettings* settings);
    void SetSelection(IBattleSelection* selection);
    void SetScenarioFlow(IScenarioFlow* flow);

    // Builds every train and wires the display. An empty enemy queue or a train that cannot
    // be built is logged as an error and refused: nothing is left built, and Run then
    // reports a lost battle at once instead of starting one.
    bool Init(TrainConstructor& trainConstructor, std::shared_ptr<TrainData> playerTrainData,
              std::deque<std::shared_ptr<TrainData>> enemyTrainsData);
    void Run();
    void IncrementWave();
    void Exit();
    void Complete(bool isWin);
    void Clear();

    TrainConstructor* GetTrainConstructor() const { return trainConstructor_.Get(); }
    const std::shared_ptr<TrainData>& PlayerTrainData() const { return playerTrainData_; }
    Train* PlayerTrain() const { return playerTrain_.Get(); }
    const std::deque<std::shared_ptr<TrainData>>& EnemyTrainsData() const { return enemyTrainsData_; }
    // The enemy trains still waiting for their fight, in fighting order.
    std::deque<platform::Ref<Train>>& EnemyTrains() { return enemyTrains_; }
    // None before Init.
    VeyTools::StateMachineRoutine* StateMachine() const { return stateMachine_.get(); }
    int MaxWaves() const { return maxWaves_; }
    int CurrentWave() const { return currentWave_; }
    int Seconds() const { return seconds_; }

    TrainCamera* Camera() const { return trainCamera.Get(); }
    UIBattleMessages* Messages() const { return uiBattleMessages.Get(); }
    railguard::UIScenario* UIScenario() const { return uiScenario.Get(); }
    railguard::UIScenarioDescription* UIScenarioDescription() const { return uiScenarioDescription.Get(); }
    IBattleSelection* Selection() const { return selection_.Get(); }
    IScenarioFlow* ScenarioFlow() const { return scenarioFlow_.Get(); }
    // The player's train's ability handlers, as the ability buttons show them.
    const std::vector<platform::Ref<AbilityHandler>>& PlayerAbilities() const { return playerAbilities_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool BuildTrains(TrainConstructor& trainConstructor);
    void DestroyTrains();
    void WireDisplay();
    platform::Routine Timer();
    void Drag_OnDragging(glm::vec2 delta);

    platform::Ref<TrainConstructor> trainConstructor_;
    std::shared_ptr<TrainData> playerTrainData_;
    platform::Ref<Train> playerTrain_;
    std::deque<std::shared_ptr<TrainData>> enemyTrainsData_;
    std::deque<platform::Ref<Train>> enemyTrains_;
    std::vector<platform::Ref<Train>> builtTrains_;
    std::vector<platform::Ref<AbilityHandler>> playerAbilities_;
    std::unique_ptr<VeyTools::StateMachineRoutine> stateMachine_;
    platform::Ref<IBattleSettings> settings_;
    platform::Ref<IBattleSelection> selection_;
    platform::Ref<IScenarioFlow> scenarioFlow_;
    platform::Ref<railguard::Drag> subscribedDrag_;
    int maxWaves_ = 0;
    int currentWave_ = 0;
    int seconds_ = 0;
    bool refused_ = false;
};

}  // namespace railguard
