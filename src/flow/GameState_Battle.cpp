/*
 * Runs one battle as a state of the game's machine. Enter loads the scene behind the cover, finds
 * the Battle in it, hands over its helpers and trains, and starts it. Results travel through two
 * event subscriptions to GameManager, which picks the next state. Exit and Abort share Leave,
 * which drops the subscriptions and clears the battle.
 */
#include "flow/GameState_Battle.h"

#include "assembly/TrainConstructor.h"
#include "audio/AudioManager.h"
#include "battle/Battle.h"
#include "battle/BattleSelector.h"
#include "data/TrainData.h"
#include "flow/BattleSettingsPanel.h"
#include "flow/CoveredSceneLoad.h"
#include "flow/GameManager.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Waits.h"
#include "statemachine/StateMachineRoutine.h"
#include "ui/UISettings.h"

namespace railguard {

GameState_Battle::GameState_Battle(TrainConstructor& trainConstructor,
                                   std::shared_ptr<railguard::TrainData> trainData,
                                   std::deque<std::shared_ptr<railguard::TrainData>> enemyTrainsData)
    : trainConstructor_(&trainConstructor),
      trainData_(std::move(trainData)),
      enemyTrainsData_(std::move(enemyTrainsData)) {}

platform::Routine GameState_Battle::Enter() {
    // Passing false loads the scene even when it is already active, so a battle that follows a
    // battle gets a new one.
    co_await CoverAndLoadScene(kSceneIndex, false);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusicWithCrossFade("Battle", 1.0f);
    }
    const platform::SceneManager& scenes = platform::Engine::Current().Global<platform::SceneManager>();
    battle_ = scenes.FindObjectOfType<railguard::Battle>();
    railguard::Battle* battle = battle_.Get();
    TrainConstructor* constructor = trainConstructor_.Get();
    if (!battle || !constructor) {
        platform::Log::Error(
            "The battle scene (build index {}) holds no Battle, or the train constructor is gone",
            kSceneIndex);
        // The cover is lifted on this path too, or the screen would stay hidden after the failure.
        co_await UncoverScene();
        co_return;
    }
    battle->SetScenarioFlow(GameManager::Instance());
    if (BattleSelector* selector = scenes.FindObjectOfType<BattleSelector>()) {
        battle->SetSelection(selector);
    }
    if (UISettings* settings = scenes.FindObjectOfType<UISettings>(true)) {
        BattleSettingsPanel& panel = settings->GetSceneObject().AddComponent<BattleSettingsPanel>();
        panel.Init(*settings);
        battle->SetSettings(&panel);
    }
    // The flow, selector and settings are handed over before Init and Run. A scene without a
    // selector or settings leaves that helper unset and the battle still starts.
    battle->Init(*constructor, trainData_, enemyTrainsData_);
    // Both handlers capture nothing and ask for the manager when called, so they hold no pointer
    // to this state or to a manager that has gone.
    exitToken_ = battle->OnExit.Subscribe([](const std::shared_ptr<railguard::TrainData>&) {
        if (GameManager* manager = GameManager::Instance()) {
            manager->RestartGame();
        }
    });
    completeToken_ =
        battle->OnComplete.Subscribe([](bool isWin, const std::shared_ptr<railguard::TrainData>&) {
            if (GameManager* manager = GameManager::Instance()) {
                manager->CompleteBattle(isWin);
            }
        });
    // Heard before it runs: a battle that could not be set up reports its loss from Run.
    battle->Run();
    co_await UncoverScene();
}

platform::Routine GameState_Battle::Exit() {
    Leave();
    co_return;
}

void GameState_Battle::Abort() {
    Leave();
}

void GameState_Battle::Leave() {
    railguard::Battle* battle = battle_.Get();
    // battle_ is cleared at the end, so a second call, or one after an Enter that found no battle,
    // does nothing.
    if (!battle) {
        return;
    }
    // Unsubscribing comes first, so an event raised during the teardown below cannot reach
    // GameManager and set yet another state.
    battle->OnExit.Unsubscribe(exitToken_);
    battle->OnComplete.Unsubscribe(completeToken_);
    battle->Clear();
    if (VeyTools::StateMachineRoutine* machine = battle->StateMachine()) {
        machine->Abort();
    }
    battle_ = nullptr;
}

}  // namespace railguard
