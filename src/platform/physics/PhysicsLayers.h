#pragma once

#include <cstdint>

// Layer numbers and masks shared by collision filtering and ray casts. A scene object's layer
// (0..31) selects one bit of a mask.
namespace platform::PhysicsLayers {

inline constexpr int kCount = 32;
// Objects on this layer are left out of ray casts that use the default mask.
inline constexpr int IGNORE_RAYCAST_LAYER = 2;
inline constexpr int kAllLayers = -1;
inline constexpr int kDefaultRaycastLayers = ~(1 << IGNORE_RAYCAST_LAYER);

inline constexpr bool InMask(int layer, int mask) {
    return layer >= 0 && layer < kCount && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
}

}  // namespace platform::PhysicsLayers
