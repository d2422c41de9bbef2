#pragma once

#include "combat/AntiMissileSystem.h"
#include "combat/GunStateMachine.h"
#include "combat/MissileTargetFinder.h"
#include "combat/Tower.h"
#include "combat/Unit.h"
#include "data/ModuleDataKinds.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace railguard {

// The missile defence module: its unit, anti-missile system, tower, missile finder and fire
// control.
class AntiMissileModule : public platform::Behaviour {
public:
    platform::Ref<Unit> unit;
    platform::Ref<AntiMissileSystem> gun;
    platform::Ref<Tower> tower;
    platform::Ref<MissileTargetFinder> targetFinder;
    platform::Ref<GunStateMachine> stateMachine;

    template <class V>
    void VisitFields(V& v) {
        v("unit", unit);
        v("gun", gun);
        v("tower", tower);
        v("targetFinder", targetFinder);
        v("stateMachine", stateMachine);
    }

    // Wires the parts for `data`; a module whose health is already depleted starts as a wreck.
    // Its machine is left pending, for the train to run.
    void Setup(AntiMissileModuleData& data);
    void ShowHUD(bool active);
};

}  // namespace railguard
