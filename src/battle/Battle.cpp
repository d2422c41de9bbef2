/*
 * Sets up and starts a fight between the player's train and a queue of enemy trains, one wave per
 * enemy. The setters come first, since Init hands the settings and the scenario flow to the
 * display; Init then builds the trains and wires the controls, and Run starts the state machine
 * and the clock. If Init refuses, no trains are left standing, and a later Run reports a loss. The
 * outcome leaves through OnComplete and OnExit, which carry the player's train data.
 */
#include "battle/Battle.h"

#include "abilities/AbilityHandler.h"
#include "assembly/Train.h"
#include "assembly/TrainConstructor.h"
#include "battle/BattleState_Prepare.h"
#include "battle/EnemyAI.h"
#include "battle/IBattleSelection.h"
#include "battle/IBattleSettings.h"
#include "battle/IScenarioFlow.h"
#include "battle/TrainAbilities.h"
#include "data/LocomotiveData.h"
#include "data/TrainData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/Waits.h"
#include "ui/UIAbilities.h"
#include "ui/UIBattle.h"
#include "ui/UIBattleEnergy.h"
#include "ui/UIBattleMessages.h"
#include "ui/UIScenario.h"
#include "ui/UIScenarioDescription.h"
#include "ui/UITrainMovement.h"
#include "world/Drag.h"
#include "world/EnvironmentLoader.h"
#include "world/TrainCamera.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<Battle> kRegistration("Battle");

constexpr glm::vec3 kPlayerLookOffset{-10.0f, 0.0f, 0.0f};

// A speed command of the player's train's mover, for a hold button to run.
std::function<void()> MoverCommand(platform::Ref<TrainMover> mover, void (TrainMover::*command)()) {
    return [mover, command] {
        if (TrainMover* m = mover.Get()) {
            (m->*command)();
        }
    };
}

}  // namespace

void Battle::SetSettings(IBattleSettings* settings) {
    settings_ = settings;
}

void Battle::SetSelection(IBattleSelection* selection) {
    selection_ = selection;
}

void Battle::SetScenarioFlow(IScenarioFlow* flow) {
    scenarioFlow_ = flow;
}

// Returns false when either side is missing or a train can't be built. The refusal is also
// remembered in refused_, so Run is safe to call whatever Init returned.
bool Battle::Init(TrainConstructor& trainConstructor, std::shared_ptr<TrainData> playerTrainData,
                  std::deque<std::shared_ptr<TrainData>> enemyTrainsData) {
    stateMachine_ = std::make_unique<VeyTools::StateMachineRoutine>("Battle", *this);
    trainConstructor_ = &trainConstructor;
    playerTrainData_ = std::move(playerTrainData);
    enemyTrainsData_ = std::move(enemyTrainsData);
    refused_ = false;
    if (enemyTrainsData_.empty() || !playerTrainData_) {
        platform::Log::Error("Battle {}: {}", GetSceneObject().Name(),
                             playerTrainData_ ? "no enemy train to fight" : "no player train");
        refused_ = true;
        return false;
    }
    if (!BuildTrains(trainConstructor)) {
        refused_ = true;
        return false;
    }
    // Three enemy trains make three waves. Both wave numbers must be set before WireDisplay, which
    // shows them.
    maxWaves_ = static_cast<int>(enemyTrainsData_.size());
    currentWave_ = 1;
    // WireDisplay uses the player's train without a check, so it may run only after BuildTrains
    // has succeeded.
    WireDisplay();
    return true;
}

bool Battle::BuildTrains(TrainConstructor& trainConstructor) {
    try {
        Train& player = trainConstructor.CreateTrain(playerTrainData_, playerSpawnPoint.Get());
        playerTrain_ = &player;
        // Each train is recorded as soon as it exists, so a later failure can undo it. If the
        // second of two enemies can't be built, the player and the first enemy are in the list and
        // both are removed.
        builtTrains_.emplace_back(&player);
        if (TrainCamera* camera = trainCamera.Get()) {
            camera->Follow(&player.GetTransform());
            camera->LookAt(player.LookPoint());
            camera->SetLookAtOffset(kPlayerLookOffset);
            if (TrainCameraMover* mover = camera->CameraMover()) {
                mover->Init(0.0f, player.Length());
            }
        }
        enemyTrains_.clear();
        // All enemies are built up front and hidden, so bad content shows up before the battle
        // starts and not in the middle of a later wave.
        for (const auto& data : enemyTrainsData_) {
            Train& train = trainConstructor.CreateTrain(data, enemySpawnPoint.Get());
            builtTrains_.emplace_back(&train);
            train.Show(false);
            train.GetSceneObject().AddComponent<EnemyAI>().Init(train, player);
            enemyTrains_.emplace_back(&train);
        }
    } catch (const platform::ContentException& error) {
        // Only content errors are turned into a refusal here; other exceptions pass through to the
        // caller.
        platform::Log::Error("Battle {}: a train cannot be built: {}", GetSceneObject().Name(), error.what());
        DestroyTrains();
        return false;
    }
    return true;
}

void Battle::DestroyTrains() {
    for (const auto& train : builtTrains_) {
        if (Train* t = train.Get()) {
            GetEngine().DestroyImmediate(t->GetSceneObject());
        }
    }
    // The lists and the player reference are cleared with the objects, so nothing keeps pointing
    // at a half-built battle.
    builtTrains_.clear();
    enemyTrains_.clear();
    playerTrain_ = nullptr;
}

void Battle::WireDisplay() {
    Train& player = *playerTrain_;
    if (EnvironmentLoader* loader = environmentLoader.Get()) {
        // As a child of the player's train, the environment moves along with it.
        loader->GetTransform().SetParent(&player.GetTransform());
    }

    // Without a scenario flow, leaving is offered. When it isn't, the settings get an empty
    // function in place of the exit action.
    const bool exitOffered = !scenarioFlow_ || scenarioFlow_->IsExitOffered();
    if (IBattleSettings* settings = settings_.Get()) {
        settings->Hide();
        // The callback holds a Ref rather than a raw this, since the settings may outlive the
        // battle.
        platform::Ref<Battle> self = this;
        settings->Set(exitOffered ? std::function<void()>([self] {
            if (Battle* battle = self.Get()) {
                battle->Exit();
            }
        })
                                  : std::function<void()>());
    }

    if (UITrainMovement* movement = uiTrainMovement.Get()) {
        // The buttons get commands that look the mover up on each press, so they do nothing once
        // it is gone.
        platform::Ref<TrainMover> mover = player.Mover();
        movement->Init(MoverCommand(mover, &TrainMover::StartAccelerating),
                       MoverCommand(mover, &TrainMover::StopAccelerating),
                       MoverCommand(mover, &TrainMover::StartDecelerating),
                       MoverCommand(mover, &TrainMover::StopDecelerating));
    }
    if (UIBattle* top = uiElement.Get()) {
        platform::Ref<IBattleSettings> settings = settings_;
        top->Init([settings] {
            if (IBattleSettings* s = settings.Get()) {
                s->Show();
            }
        });
        top->SetWave(currentWave_, maxWaves_);
        // A single-wave battle hides the wave display, as there is nothing to count.
        top->ShowWave(maxWaves_ > 1);
        top->SetTimer(seconds_);
    }
    // The abilities are collected once, from the train as built, and kept for the battle as well
    // as shown.
    playerAbilities_ = TrainAbilities(player);
    if (UIAbilities* abilities = uiAbilities.Get()) {
        abilities->Init(playerAbilities_);
    }
    if (UIBattleEnergy* energy = uiBattleEnergy.Get(); energy && player.Locomotive()) {
        energy->Init(player.Locomotive()->Data()->BattleEnergyData());
    }
    if (railguard::UIScenario* controls = uiScenario.Get()) {
        controls->Show(false);
    }
    if (railguard::UIScenarioDescription* description = uiScenarioDescription.Get()) {
        description->Show(false);
    }
}

void Battle::Run() {
    // A battle that can't run completes as a loss at once, inside this call, so listeners must
    // subscribe to OnComplete before Run.
    if (refused_ || !stateMachine_ || !playerTrain_) {
        Complete(false);
        return;
    }
    stateMachine_->Run();
    // The state machine is running before it gets its first state, the preparation with the
    // player's train.
    stateMachine_->SetState(std::make_shared<BattleState_Prepare>(*this, *playerTrain_));
    StartRoutine(Timer());
}

platform::Routine Battle::Timer() {
    // The loop has no end of its own and lasts as long as its routine. It counts seconds even
    // without a display to show them.
    for (;;) {
        co_await platform::WaitForSeconds(1.0f);
        ++seconds_;
        if (UIBattle* top = uiElement.Get()) {
            top->SetTimer(seconds_);
        }
    }
}

// Changes the number and the display; bringing in the next enemy train is not done here.
void Battle::IncrementWave() {
    ++currentWave_;
    if (UIBattle* top = uiElement.Get()) {
        top->SetWave(currentWave_, maxWaves_);
    }
}

void Battle::Exit() {
    // The data comes from the train itself while it exists, and otherwise from what Init was
    // given. Complete does the same.
    OnExit.Raise(playerTrain_ ? playerTrain_->Data() : playerTrainData_);
}

void Battle::Complete(bool isWin) {
    OnComplete.Raise(isWin, playerTrain_ ? playerTrain_->Data() : playerTrainData_);
}

// Empties the battle's displays but leaves the trains and the state machine alone.
void Battle::Clear() {
    if (UIBattleMessages* messages = uiBattleMessages.Get()) {
        messages->HideAll();
    }
    if (UIAbilities* abilities = uiAbilities.Get()) {
        abilities->Clear();
    }
    if (UIBattleEnergy* energy = uiBattleEnergy.Get()) {
        energy->Clear();
    }
}

void Battle::OnEnable() {
    if (railguard::Drag* d = drag.Get()) {
        // Remembers the object actually subscribed to, so OnDisable unsubscribes from that one
        // even if the drag field has changed since.
        subscribedDrag_ = d;
        d->OnDragging.Subscribe(this, &Battle::Drag_OnDragging);
    }
}

void Battle::OnDisable() {
    if (railguard::Drag* d = subscribedDrag_.Get()) {
        d->OnDragging.Unsubscribe(this, &Battle::Drag_OnDragging);
    }
    subscribedDrag_ = nullptr;
}

void Battle::Drag_OnDragging(glm::vec2 delta) {
    // Only the horizontal part of a drag moves the camera. Without a camera or its mover, the drag
    // is ignored.
    if (TrainCamera* camera = trainCamera.Get(); camera && camera->CameraMover()) {
        camera->CameraMover()->SetDeltaX(delta.x);
    }
}

}  // namespace railguard
