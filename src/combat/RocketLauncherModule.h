#pragma once

#include "combat/GunStateMachine.h"
#include "combat/RocketLauncher.h"
#include "combat/TargetFinder.h"
#include "combat/Tower.h"
#include "combat/Unit.h"
#include "data/ModuleDataKinds.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace railguard {

// The rocket launcher weapon module: its unit, launcher, tower, finder and fire control.
class RocketLauncherModule : public platform::Behaviour {
public:
    platform::Ref<Unit> unit;
    platform::Ref<RocketLauncher> gun;
    platform::Ref<Tower> tower;
    platform::Ref<TargetFinder> targetFinder;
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
    void Setup(RocketLauncherModuleData& data);
    void ShowHUD(bool active);
};

}  // namespace railguard
