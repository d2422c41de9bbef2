#pragma once

namespace railguard {

// The flight of a homing missile: thrown up, climbing on its own thrust, chasing its target.
enum class HomingMissileStages { Launch = 0, FlyUp = 1, ChaseTarget = 2 };

}  // namespace railguard
