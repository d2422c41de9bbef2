/*
 * Registers the game environment asset type under its name through a file-level constant.
 */
#include "game/GameEnvironment.h"

#include "platform/content/AssetRegistration.h"

namespace railguard {

namespace {
const platform::AssetRegistration<GameEnvironment> kRegistration("GameEnvironment");
}  // namespace

}  // namespace railguard
