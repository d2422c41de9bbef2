/*
 * Runs a gun's combat frame by frame and hands over to idle or death through Switch. Update asks
 * the finder for its target and either drops it, turns the tower and fires, or, with none held,
 * stops the gun and searches. Enter subscribes to the unit's death, which leads to the death
 * state; Exit, Abort and the destructor each end that subscription through StopWatchingUnit.
 */
#include "combat/GunState_Fighting.h"

#include <memory>
#include <optional>

#include "combat/GunState_Death.h"
#include "combat/GunState_Idle.h"
#include "combat/ITargetable.h"
#include "combat/TargetStatus.h"

namespace railguard {

GunState_Fighting::GunState_Fighting(Unit* unit, Gun* gun, Tower* tower, ITargetFinder* targetFinder)
    : parts{unit, gun, tower, targetFinder} {}

GunState_Fighting::~GunState_Fighting() {
    StopWatchingUnit();
}

platform::Routine GunState_Fighting::Enter() {
    if (Unit* unit = parts.unit.Get()) {
        // The callback captures this, so the subscription must end before the state is freed.
        dieToken_ = unit->OnDie.Subscribe([this](Unit& dead) { Unit_OnDie(dead); });
    }
    co_return;
}

platform::Routine GunState_Fighting::Exit() {
    StopWatchingUnit();
    if (parts.gun && parts.gun->IsShooting()) {
        parts.gun->StopShooting();
    }
    co_return;
}

void GunState_Fighting::Update() {
    ITargetFinder* finder = parts.targetFinder.Get();
    Gun* gun = parts.gun.Get();
    if (!parts.UnitAlive() || !finder || !gun) {
        return;
    }
    if (ITargetable* target = finder->Target()) {
        if (TargetStatus::IsDead(*target) || !TargetStatus::IsTargetPointActive(*target) ||
            !finder->InRange()) {
            // The gun is stopped on the next frame, which finds no target.
            finder->ForgetTarget();
            return;
        }
        // Without a tower the target stays held, but the gun neither aims nor fires.
        Tower* tower = parts.tower.Get();
        if (!tower) {
            return;
        }
        const platform::Transform* point = target->TargetPoint();
        const std::optional<float> elevation =
            gun->AimElevation(point->Position() - tower->AimOrigin().Position());
        // Set ahead of FocusOn and CheckFocus, neither of which is passed the elevation.
        tower->SetAimElevation(elevation);
        if (!tower->CanReach(point, {}, elevation)) {
            // Outside the turret's limits it would be held, and never fired at, for good.
            finder->ForgetTarget();
            return;
        }
        tower->FocusOn(point, {});
        if (tower->CheckFocus(point, {}) && gun->IsReady()) {
            gun->Shoot(*target);
        }
        return;
    }
    if (gun->IsShooting()) {
        gun->StopShooting();
    }
    // A target found here is first aimed at on the next Update.
    finder->DetectTarget();
}

void GunState_Fighting::ToIdleState() {
    Switch(std::make_shared<GunState_Idle>(parts.unit.Get(), parts.gun.Get(), parts.tower.Get(),
                                           parts.targetFinder.Get()));
}

void GunState_Fighting::ToDeadState(platform::SceneObject& owner) {
    Switch(std::make_shared<GunState_Death>(owner));
}

void GunState_Fighting::Abort() {
    StopWatchingUnit();
}

void GunState_Fighting::Unit_OnDie(Unit& unit) {
    ToDeadState(unit.GetSceneObject());
}

void GunState_Fighting::StopWatchingUnit() {
    if (dieToken_) {
        if (Unit* unit = parts.unit.Get()) {
            unit->OnDie.Unsubscribe(dieToken_);
        }
        // Clearing the token makes a repeated call do nothing, as when the destructor follows
        // Exit.
        dieToken_ = {};
    }
}

}  // namespace railguard
