/*
 * Holds back the base fighting update while the gun is shooting, and returns to the railgun's own
 * idle state with the same parts.
 */
#include "combat/RailgunState_Fighting.h"

#include <memory>

#include "combat/RailgunState_Idle.h"

namespace railguard {

void RailgunState_Fighting::Update() {
    // A missing gun does not block the update; the base version then runs.
    if (parts.gun && parts.gun->IsShooting()) {
        return;
    }
    GunState_Fighting::Update();
}

void RailgunState_Fighting::ToIdleState() {
    Switch(std::make_shared<RailgunState_Idle>(parts.unit.Get(), parts.gun.Get(), parts.tower.Get(),
                                               parts.targetFinder.Get()));
}

}  // namespace railguard
