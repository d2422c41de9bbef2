#pragma once

#include "combat/GunParts.h"
#include "combat/GunState.h"
#include "platform/core/Event.h"

namespace railguard {

// A gun standing down: one step of the turret toward its rest pose, no shooting. Goes to
// fighting when the battle's fight begins, and to death when its unit dies.
class GunState_Idle : public GunState {
public:
    GunState_Idle(Unit* unit, Gun* gun, Tower* tower, ITargetFinder* targetFinder);
    ~GunState_Idle() override;

    platform::Routine Enter() override;
    platform::Routine Exit() override;
    // The machine went away without leaving this state: only the death watch is dropped.
    void Abort() override;
    // Ignored while the gun's unit is dead: a module that starts as a wreck never fights.
    void ToFightState() override;
    void ToDeadState(platform::SceneObject& owner) override;

protected:
    void Unit_OnDie(Unit& unit);
    void StopWatchingUnit();

    GunParts parts;

private:
    // States are not engine objects, so the subscription is held by token and ended in Exit
    // or with the state.
    platform::EventToken dieToken_;
};

}  // namespace railguard
