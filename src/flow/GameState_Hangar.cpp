/*
 * Runs the hangar part of the game flow as a coroutine state. Enter covers the screen, brings the
 * scene in, looks up the hangar controller and enemy generator, sets the controller up, subscribes
 * to its two events and only then uncovers. One event moves the state machine on to the battle
 * state, the other restarts the scenarios through the game manager. Exit and Abort share one
 * cleanup that drops both subscriptions, because the battle handler holds a raw pointer to this
 * state.
 */
#include "flow/GameState_Hangar.h"

#include <deque>

#include "assembly/TrainConstructor.h"
#include "audio/AudioManager.h"
#include "battle/EnemyGenerator.h"
#include "data/TrainData.h"
#include "flow/CoveredSceneLoad.h"
#include "flow/GameManager.h"
#include "flow/GameState_Battle.h"
#include "game/IHangarController.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Waits.h"
#include "statemachine/StateMachineRoutine.h"

namespace railguard {

GameState_Hangar::GameState_Hangar(TrainConstructor& trainConstructor,
                                   std::shared_ptr<railguard::TrainData> trainData)
    : trainConstructor_(&trainConstructor), trainData_(std::move(trainData)) {}

platform::Routine GameState_Hangar::Enter() {
    co_await CoverAndLoadScene(kSceneIndex, true);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusicWithCrossFade("Hangar", 1.0f);
    }
    // The lookups have to wait until the load is done, as the objects they find belong to the
    // loaded scene.
    const platform::SceneManager& scenes = platform::Engine::Current().Global<platform::SceneManager>();
    hangar_ = scenes.FindObjectOfType<IHangarController>();
    enemyGenerator_ = scenes.FindObjectOfType<railguard::EnemyGenerator>();
    IHangarController* hangar = hangar_.Get();
    TrainConstructor* constructor = trainConstructor_.Get();
    if (!hangar || !constructor) {
        platform::Log::Error(
            "The hangar scene (build index {}) holds no hangar, or the train constructor is gone",
            kSceneIndex);
        // The cover comes off on this path too; otherwise it would stay up over the scene after
        // the error.
        co_await UncoverScene();
        co_return;
    }
    hangar->Init(*constructor, trainData_);
    toBattleToken_ = hangar->ToBattleEvent().Subscribe(
        [this](const std::shared_ptr<railguard::TrainData>& trainData) { Hangar_OnToBattle(trainData); });
    toScenarioToken_ = hangar->ToScenarioEvent().Subscribe([] {
        if (GameManager* manager = GameManager::Instance()) {
            manager->RestartScenario();
        }
    });
    co_await UncoverScene();
}

platform::Routine GameState_Hangar::Exit() {
    Unsubscribe();
    co_return;
}

void GameState_Hangar::Abort() {
    Unsubscribe();
}

void GameState_Hangar::Unsubscribe() {
    // The controller may be gone already, and its events with it; the tokens are reset either way.
    if (IHangarController* hangar = hangar_.Get()) {
        hangar->ToBattleEvent().Unsubscribe(toBattleToken_);
        hangar->ToScenarioEvent().Unsubscribe(toScenarioToken_);
    }
    toBattleToken_ = {};
    toScenarioToken_ = {};
}

void GameState_Hangar::Hangar_OnToBattle(const std::shared_ptr<railguard::TrainData>& trainData) {
    railguard::EnemyGenerator* generator = enemyGenerator_.Get();
    TrainConstructor* constructor = trainConstructor_.Get();
    if (!generator || !constructor || !Machine()) {
        platform::Log::Error("The hangar scene holds no enemy generator; the battle cannot start");
        return;
    }
    // The enemies are generated now, while the hangar's generator is at hand, and the train passed
    // on is the one the event carries, not trainData_.
    Machine()->SetState(
        std::make_shared<GameState_Battle>(*constructor, trainData, generator->Generate(*constructor)));
}

}  // namespace railguard
