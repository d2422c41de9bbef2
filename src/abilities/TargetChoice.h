#pragma once

#include "data/Team.h"

namespace railguard {

class ITargetable;

// Whether an ability may pick this registry entry: an enemy of `team`, killable and alive,
// and shown in the scene.
bool IsLivingEnemyTarget(const ITargetable* target, Team team);

}  // namespace railguard
