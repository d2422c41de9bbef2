#pragma once

#include "combat/GunParts.h"
#include "combat/GunState.h"
#include "platform/core/Event.h"

namespace railguard {

// A gun at war. Each frame: forget a target that died, went inactive or left range; turn
// toward a held one and fire when aimed and ready; with none, stop shooting and look for
// one. Goes back to idle when the opposing train is beaten, and to death when its unit dies.
class GunState_Fighting : public GunState {
public:
    GunState_Fighting(Unit* unit, Gun* gun, Tower* tower, ITargetFinder* targetFinder);
    ~GunState_Fighting() override;

    platform::Routine Enter() override;
    platform::Routine Exit() override;
    // The machine went away without leaving this state: only the death watch is dropped.
    void Abort() override;
    // Does nothing while the gun's unit is dead or gone.
    void Update() override;
    void ToIdleState() override;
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
