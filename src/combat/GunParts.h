#pragma once

#include "combat/Gun.h"
#include "combat/ITargetFinder.h"
#include "combat/Tower.h"
#include "combat/Unit.h"
#include "platform/core/Ref.h"

namespace railguard {

// The four parts of a gun module that its battle states work with. Any of them may be gone
// by the time a state uses it (its object destroyed), and reads as none then.
struct GunParts {
    platform::Ref<Unit> unit;
    platform::Ref<Gun> gun;
    platform::Ref<Tower> tower;
    platform::Ref<ITargetFinder> targetFinder;

    // True while the gun's own unit lives: a gun whose unit is dead or gone must not act.
    bool UnitAlive() const { return unit && !unit->IsDead(); }
};

}  // namespace railguard
