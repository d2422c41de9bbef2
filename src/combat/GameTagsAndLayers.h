#pragma once

#include <string_view>

namespace railguard {

// The game's fixed physics names.
namespace GameTagsAndLayers {
// A body must carry this tag for its contacts to do damage.
inline constexpr std::string_view DAMAGE_DEALER_TAG = "DamageDealer";
inline constexpr int IGNORE_RAYCAST_LAYER = 2;
// Every bit set: every layer.
inline constexpr int ALL_LAYERS = -1;
}  // namespace GameTagsAndLayers

}  // namespace railguard
