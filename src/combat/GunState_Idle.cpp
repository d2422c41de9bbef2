/*
 * Brings the gun to rest once, on entry, and then waits for a call to fight or for the unit's
 * death. Enter subscribes to that death, and Exit, Abort and the destructor end the subscription
 * through StopWatchingUnit, which does nothing when called again.
 */
#include "combat/GunState_Idle.h"

#include <memory>

#include "combat/GunState_Death.h"
#include "combat/GunState_Fighting.h"

namespace railguard {

GunState_Idle::GunState_Idle(Unit* unit, Gun* gun, Tower* tower, ITargetFinder* targetFinder)
    : parts{unit, gun, tower, targetFinder} {}

GunState_Idle::~GunState_Idle() {
    StopWatchingUnit();
}

platform::Routine GunState_Idle::Enter() {
    if (Unit* unit = parts.unit.Get()) {
        dieToken_ = unit->OnDie.Subscribe([this](Unit& dead) { Unit_OnDie(dead); });
    }
    // A dead unit's turret is left as it stands.
    if (parts.UnitAlive() && parts.tower) {
        parts.tower->FocusOn(nullptr, {});
    }
    if (parts.gun && parts.gun->IsShooting()) {
        parts.gun->StopShooting();
    }
    co_return;
}

platform::Routine GunState_Idle::Exit() {
    StopWatchingUnit();
    co_return;
}

void GunState_Idle::ToFightState() {
    if (!parts.UnitAlive()) {
        return;
    }
    // The new state builds its own GunParts from these pointers and makes its own death
    // subscription in Enter.
    Switch(std::make_shared<GunState_Fighting>(parts.unit.Get(), parts.gun.Get(), parts.tower.Get(),
                                               parts.targetFinder.Get()));
}

void GunState_Idle::ToDeadState(platform::SceneObject& owner) {
    Switch(std::make_shared<GunState_Death>(owner));
}

void GunState_Idle::Abort() {
    StopWatchingUnit();
}

void GunState_Idle::Unit_OnDie(Unit& unit) {
    ToDeadState(unit.GetSceneObject());
}

void GunState_Idle::StopWatchingUnit() {
    if (dieToken_) {
        if (Unit* unit = parts.unit.Get()) {
            unit->OnDie.Unsubscribe(dieToken_);
        }
        dieToken_ = {};
    }
}

}  // namespace railguard
