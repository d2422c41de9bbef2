/*
 * Turns start, restart and battle results into the next state of one state machine: the hangar or
 * a scenario battle. The stored progress (scenario index, completion, hangar unlock) is shared by
 * these paths, and the methods that move the player on save their changes before setting the next
 * state. OnStart has to create the machine first, because StartGame and StartCurrentScenario log
 * an error and return without it. Opening the settings is separate from that flow: keys, gamepad
 * and lost focus all end in OpenSettings.
 */
#include "flow/GameManager.h"

#include <deque>

#include "assembly/TrainConstructor.h"
#include "audio/AudioManager.h"
#include "data/InitialTrain.h"
#include "data/ScenarioPresets.h"
#include "data/Team.h"
#include "data/TrainData.h"
#include "flow/GameState_Battle.h"
#include "flow/GameState_Hangar.h"
#include "game/GameEnvironment.h"
#include "game/GameMetrics.h"
#include "game/Player.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Prototype.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/GamepadState.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "statemachine/StateMachineRoutine.h"
#include "ui/UISettings.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<GameManager> kRegistration("GameManager");

constexpr Team kPlayerTeam{1};
constexpr Team kEnemyTeam{2};

ScenarioProgress& Progress() {
    return Player::Instance().Progress();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// StateMachineRoutine, and destroying the unique_ptr needs the complete type.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

int GameManager::CurrentScenarioIndex() const {
    return Progress().ScenarioIndex();
}

int GameManager::ScenarioCount() const {
    const ScenarioPresets* presets = scenarioPresets.Get();
    return presets ? static_cast<int>(presets->Scenarios().size()) : 0;
}

bool GameManager::IsProduction() const {
    const GameEnvironment* env = environment.Get();
    // Without an environment asset the answer is false, so the game behaves as a non-production
    // one.
    return env && env->CurrentEnvironment() == GameEnvironmentType::Production;
}

bool GameManager::ScenariosIsComplete() const {
    return Progress().IsComplete();
}

const ScenarioTemplate* GameManager::GetCurrentScenario() const {
    const ScenarioPresets* presets = scenarioPresets.Get();
    if (!presets) {
        return nullptr;
    }
    const std::vector<const ScenarioTemplate*> scenarios = presets->Scenarios();
    const int index = CurrentScenarioIndex();
    // With 3 scenarios, winning the last one leaves index 3 behind, which gives null here instead
    // of a read past the end.
    return index >= 0 && index < static_cast<int>(scenarios.size()) ? scenarios[index] : nullptr;
}

bool GameManager::IsExitOffered() const {
    // Outside production the exit is offered from the start; in production the hangar must have
    // been unlocked.
    return !IsProduction() || Progress().IsHangarUnlocked();
}

void GameManager::OnStart() {
    // A stored index the authored series has shrunk past starts the series again.
    Progress().FitScenarioCount(ScenarioCount());
    if (!AudioManager::Instance()) {
        if (const platform::Prototype* prototype = audioManager.Get()) {
            prototype->Instantiate(GetEngine(), &GetTransform());
        }
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->Set();
        audio->PlayMusic("Main");
    }
    stateMachine_ = std::make_unique<VeyTools::StateMachineRoutine>("Game", *this);
    stateMachine_->Run();
    if (runOnStart) {
        // Writes completion into the saved progress instead of bypassing it, so OnStartControl and
        // CompleteBattle take the hangar path from here on too.
        Progress().SetIsComplete(true);
        Progress().Save();
        StartGame();
    }
}

void GameManager::OnDestroy() {
    // The current state lets go of its scene's controller before the machine goes.
    if (stateMachine_) {
        stateMachine_->Abort();
    }
    stateMachine_.reset();
}

void GameManager::OnStartControl() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound("TapCommon", nullptr);
    }
    if (ScenariosIsComplete()) {
        StartGame();
    } else {
        StartCurrentScenario();
    }
}

void GameManager::StartGame() {
    ScenarioProgress& progress = Progress();
    // Comes before the checks below, so the unlock stays saved even when the hangar state cannot
    // be set.
    if (!progress.IsHangarUnlocked()) {
        progress.SetIsHangarUnlocked(true);
        progress.Save();
    }
    TrainConstructor* constructor = trainConstructor.Get();
    const InitialTrain* initial = initialTrain.Get();
    if (!constructor || !initial || !stateMachine_) {
        platform::Log::Error(
            "GameManager on '{}' lacks its train constructor or initial train; the hangar stays shut",
            GetSceneObject().Name());
        return;
    }
    // Requested again from the initial train on each call, replacing the previous data. The hangar
    // state is given the same pointer that PlayerTrainData() returns.
    playerTrainData_ = constructor->GetTrainData(kPlayerTeam, initial->GetTrain());
    stateMachine_->SetState(std::make_shared<GameState_Hangar>(*constructor, playerTrainData_));
}

void GameManager::StartCurrentScenario() {
    ScenarioProgress& progress = Progress();
    // Level metrics are sent only until the hangar is unlocked. A retry after a loss comes through
    // here as well and sends another start.
    if (!progress.IsHangarUnlocked()) {
        GameMetrics::SendStartLevel(CurrentScenarioIndex());
    }
    const ScenarioTemplate* scenario = GetCurrentScenario();
    TrainConstructor* constructor = trainConstructor.Get();
    if (!scenario || !constructor || !stateMachine_) {
        platform::Log::Error("GameManager on '{}' has no scenario {} or no train constructor",
                             GetSceneObject().Name(), CurrentScenarioIndex());
        return;
    }
    // The player drives the scenario's own train in these battles; playerTrainData_ is neither
    // used nor changed.
    std::shared_ptr<TrainData> player = constructor->GetTrainData(kPlayerTeam, scenario->PlayerTrain());
    std::deque<std::shared_ptr<TrainData>> enemies;
    for (const InitialTrainTemplate& enemy : scenario->EnemyTrains()) {
        enemies.push_back(constructor->GetTrainData(kEnemyTeam, enemy));
    }
    stateMachine_->SetState(
        std::make_shared<GameState_Battle>(*constructor, std::move(player), std::move(enemies)));
}

// The hangar unlock is kept, so once it has been granted a replay of the series sends no level
// metrics.
void GameManager::RestartScenario() {
    ScenarioProgress& progress = Progress();
    progress.SetScenarioIndex(0);
    progress.SetIsComplete(false);
    progress.Save();
    StartCurrentScenario();
}

// Marks the series complete even when scenarios remain. The battle's exit event leads here, so
// leaving a battle ends the series and opens the hangar.
void GameManager::RestartGame() {
    ScenarioProgress& progress = Progress();
    if (!progress.IsComplete()) {
        progress.SetIsComplete(true);
        progress.Save();
    }
    StartGame();
}

void GameManager::CompleteBattle(bool isWin) {
    ScenarioProgress& progress = Progress();
    // After completion a win and a loss both return to the hangar, and the stored index stays put.
    if (progress.IsComplete()) {
        StartGame();
        return;
    }
    if (!progress.IsHangarUnlocked()) {
        // Sent before the index moves on, so the result is counted for the scenario just played.
        GameMetrics::SendLevelResult(CurrentScenarioIndex(), isWin);
    }
    if (!isWin) {
        StartCurrentScenario();
        return;
    }
    // With 3 scenarios, a win at index 1 stores 2 and starts the last battle; a win at 2 stores 3,
    // sets completion and opens the hangar. A loss has returned above, leaving the index for the
    // retry.
    progress.SetScenarioIndex(progress.ScenarioIndex() + 1);
    progress.SetIsComplete(progress.ScenarioIndex() >= ScenarioCount());
    progress.Save();
    if (progress.IsComplete()) {
        StartGame();
    } else {
        StartCurrentScenario();
    }
}

void GameManager::OnUpdate() {
    // A missing InputState rules out only the gamepad; the two keys are still asked below.
    const auto* input = GetEngine().FindGlobal<platform::InputState>();
    const bool padStart = input && input->Gamepads().GetButtonDown(platform::GamepadButton::Start);
    if (platform::Input::GetKeyDown(platform::Key::Escape) ||
        platform::Input::GetKeyDown(platform::Key::Back) || padStart) {
        OpenSettings();
    }
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        OpenSettings();
    }
}

void GameManager::OpenSettings() {
    // The search has to include inactive objects, because a closed settings panel is the very case
    // acted on; one already open is left alone.
    UISettings* settings = GetEngine().Global<platform::SceneManager>().FindObjectOfType<UISettings>(true);
    if (settings && !settings->GetSceneObject().ActiveSelf()) {
        settings->Show();
    }
}

}  // namespace railguard
