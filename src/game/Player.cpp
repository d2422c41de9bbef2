/*
 * Ties the player's progress to the engine's preference store and loads it in the constructor,
 * before anyone can read it.
 */
#include "game/Player.h"

#include "platform/core/Engine.h"
#include "platform/services/PreferenceStore.h"

namespace railguard {

Player::Player(platform::Engine& engine) : scenarioProgress_(engine.Global<platform::PreferenceStore>()) {
    scenarioProgress_.Load();
}

Player& Player::Instance() {
    return platform::Engine::Current().Global<Player>();
}

}  // namespace railguard
