#pragma once

#include <memory>

#include "battle/IScenarioFlow.h"
#include "game/PersistentSceneSingleton.h"
#include "platform/content/AssetRef.h"
#include "platform/core/Ref.h"

namespace platform {
class Prototype;
}

namespace VeyTools {
class StateMachineRoutine;
}

namespace railguard {

class GameEnvironment;
class InitialTrain;
class ScenarioPresets;
class ScenarioTemplate;
class TrainConstructor;
class TrainData;

// The spine of a run: lives for the whole of it, runs the "Game" machine and decides from the
// stored progress where the player goes next: the next scenario battle, the same one again,
// or the hangar. Escape, the phone's back key and losing the window's focus open the loaded
// scene's settings.
class GameManager : public PersistentSceneSingleton<GameManager>, public IScenarioFlow {
public:
    // Skips the scenarios and opens the hangar at start-up.
    bool runOnStart = false;
    platform::AssetRef<InitialTrain> initialTrain;
    platform::Ref<railguard::TrainConstructor> trainConstructor;
    platform::AssetRef<ScenarioPresets> scenarioPresets;
    platform::AssetRef<GameEnvironment> environment;
    // Cloned under the manager at start when no audio manager is alive, so the music plays
    // on across scene loads.
    platform::AssetRef<platform::Prototype> audioManager;

    template <class V>
    void VisitFields(V& v) {
        v("runOnStart", runOnStart);
        v("initialTrain", initialTrain);
        v("trainConstructor", trainConstructor);
        v("scenarioPresets", scenarioPresets);
        v("environment", environment);
        v("audioManager", audioManager);
    }

    GameManager();
    ~GameManager() override;

    VeyTools::StateMachineRoutine* StateMachine() const { return stateMachine_.get(); }
    const std::shared_ptr<TrainData>& PlayerTrainData() const { return playerTrainData_; }
    int CurrentScenarioIndex() const;
    int ScenarioCount() const;
    bool IsProduction() const;

    // The start control: the hangar once the scenarios are complete, else the current one.
    void OnStartControl();
    void RestartScenario();
    void StartGame();
    void RestartGame();

    bool ScenariosIsComplete() const override;
    const ScenarioTemplate* GetCurrentScenario() const override;
    void CompleteBattle(bool isWin) override;
    void StartCurrentScenario() override;
    bool IsExitOffered() const override;

    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void OpenSettings();

    std::unique_ptr<VeyTools::StateMachineRoutine> stateMachine_;
    std::shared_ptr<TrainData> playerTrainData_;
};

}  // namespace railguard
