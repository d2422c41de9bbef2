/*
 * Moves from idle to the railgun's fighting state, handing over the same parts, but stays idle
 * when the unit is not alive.
 */
#include "combat/RailgunState_Idle.h"

#include <memory>

#include "combat/RailgunState_Fighting.h"

namespace railguard {

void RailgunState_Idle::ToFightState() {
    if (!parts.UnitAlive()) {
        return;
    }
    Switch(std::make_shared<RailgunState_Fighting>(parts.unit.Get(), parts.gun.Get(), parts.tower.Get(),
                                                   parts.targetFinder.Get()));
}

}  // namespace railguard
