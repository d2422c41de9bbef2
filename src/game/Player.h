#pragma once

#include "game/ScenarioProgress.h"

namespace platform {
class Engine;
}

namespace railguard {

// The one player of a run (engine.Global<Player>(), reached as Player::Instance()): its
// progress, loaded from the engine's preference store when the player is first used.
class Player {
public:
    explicit Player(platform::Engine& engine);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The player of the current engine, made on first use.
    static Player& Instance();

    railguard::ScenarioProgress& Progress() { return scenarioProgress_; }

private:
    railguard::ScenarioProgress scenarioProgress_;
};

}  // namespace railguard
