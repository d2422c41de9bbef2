/*
 * Reports the game's progress as JSON lines, gathered in two ways: AfterStep looks at the game
 * once a frame, and subscriptions to the state machine and the followed battle report moves and
 * results as they are raised. AfterStep has to run first, since it is what finds the manager and
 * the battle and subscribes to them. Both ways meet in Write, which stamps the shared time. The
 * kind of battle is worked out once in Follow and merged into the later wave and result lines.
 */
#include "FlowEventLog.h"

#include <ostream>

#include "battle/Battle.h"
#include "flow/GameManager.h"
#include "flow/GameState_Battle.h"
#include "flow/GameState_Hangar.h"
#include "statemachine/StateMachineRoutine.h"

namespace {

nlohmann::json KindOfNextBattle(const railguard::GameManager& manager) {
    if (manager.ScenariosIsComplete()) {
        return {{"mode", "free"}};
    }
    return {{"mode", "scenario"}, {"scenario", manager.CurrentScenarioIndex()}};
}

}  // namespace

FlowEventLog::FlowEventLog(std::ostream* out) : out_(out) {}

FlowEventLog::~FlowEventLog() {
    Unfollow();
    if (railguard::GameManager* manager = manager_.Get(); manager && manager->StateMachine()) {
        // The callback captures this object, so it must be gone before the log is.
        manager->StateMachine()->OnStateUpdated.Unsubscribe(stateToken_);
    }
}

void FlowEventLog::Write(nlohmann::json line) {
    if (!out_) {
        return;
    }
    // Set by the last AfterStep, so an event raised inside a step carries the time of the frame
    // before it.
    line["time"] = time_;
    // Flushed at once, so that a reader of a pipe sees each move as it happens.
    *out_ << line.dump() << std::endl;
}

void FlowEventLog::AfterStep(platform::Engine& engine) {
    time_ = engine.GetTime().time;
    railguard::GameManager* manager = railguard::GameManager::Instance();
    // A manager without a state machine yet is not stored, so the next frame tries it again.
    if (manager && manager != manager_.Get() && manager->StateMachine()) {
        manager_ = manager;
        stateToken_ = manager->StateMachine()->OnStateUpdated.Subscribe(
            [this](VeyTools::SMRoutineState& state) { Machine_OnStateUpdated(state); });
    }
    if (!manager || !manager->StateMachine()) {
        return;
    }
    const auto* state =
        dynamic_cast<const railguard::GameState_Battle*>(manager->StateMachine()->CurrentState().get());
    railguard::Battle* battle = state ? state->GetBattle() : nullptr;
    // A battle without a player train is not followed yet; the same test runs again next frame.
    if (battle && battle != battle_.Get() && battle->PlayerTrain()) {
        Follow(*battle);
    }
    if (railguard::Battle* followed = battle_.Get(); followed && !ended_) {
        // A wave comes in when its train leaves the waiting queue for the fight.
        const int waves = followed->MaxWaves() - static_cast<int>(followed->EnemyTrains().size());
        // With 5 waves and 3 trains still queued, 2 are in; from wavesIn_ 0 the loop writes waves
        // 1 and 2, so two that arrive within one frame still get a line each.
        for (; wavesIn_ < waves; ++wavesIn_) {
            nlohmann::json line = {
                {"event", "wave"}, {"wave", wavesIn_ + 1}, {"waves", followed->MaxWaves()}};
            line.update(battleKind_);
            Write(std::move(line));
        }
    }
}

void FlowEventLog::Machine_OnStateUpdated(VeyTools::SMRoutineState& state) {
    nlohmann::json line = {{"event", "flow"}};
    if (dynamic_cast<railguard::GameState_Hangar*>(&state)) {
        line["state"] = "hangar";
    } else if (auto* battle = dynamic_cast<railguard::GameState_Battle*>(&state)) {
        line["state"] = "battle";
        line["enemies"] = battle->EnemyTrainsData().size();
        if (const railguard::GameManager* manager = manager_.Get()) {
            line.update(KindOfNextBattle(*manager));
        }
    } else {
        line["state"] = "other";
    }
    Write(std::move(line));
}

void FlowEventLog::Follow(railguard::Battle& battle) {
    // Must come before battle_ changes, because Unfollow finds the battle that the old tokens
    // belong to through it.
    Unfollow();
    battle_ = &battle;
    // Kept from the start, so the result names the scenario that was fought even if the manager's
    // index has moved on by then.
    battleKind_ = manager_ ? KindOfNextBattle(*manager_.Get()) : nlohmann::json::object();
    wavesIn_ = 0;
    ended_ = false;
    completeToken_ = battle.OnComplete.Subscribe(
        [this](bool isWin, const std::shared_ptr<railguard::TrainData>&) { Ended(isWin ? "win" : "lose"); });
    exitToken_ =
        battle.OnExit.Subscribe([this](const std::shared_ptr<railguard::TrainData>&) { Ended("exit"); });
    nlohmann::json line = {{"event", "battle_start"}, {"waves", battle.MaxWaves()}};
    line.update(battleKind_);
    Write(std::move(line));
}

void FlowEventLog::Unfollow() {
    if (railguard::Battle* battle = battle_.Get()) {
        battle->OnComplete.Unsubscribe(completeToken_);
        battle->OnExit.Unsubscribe(exitToken_);
    }
    battle_ = nullptr;
}

void FlowEventLog::Ended(const char* result) {
    ended_ = true;
    ++battlesEnded_;
    nlohmann::json line = {{"event", "result"}, {"result", result}, {"battles", battlesEnded_}};
    // battle_ stays set after the end, so AfterStep does not take the same battle for a new one.
    if (const railguard::Battle* battle = battle_.Get()) {
        line["waves"] = battle->CurrentWave();
        line["battleSeconds"] = battle->Seconds();
    }
    line.update(battleKind_);
    Write(std::move(line));
}
