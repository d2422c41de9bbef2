#include "combat/RailgunModule.h"

#include "combat/IEnabled.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RailgunModule> kRegistration("RailgunModule");
}

void RailgunModule::Setup(RailgunModuleData& data) {
    if (gun) {
        gun->Init(data.DamageData(), data.ShootData());
    }
    if (unit) {
        unit->Init(data.Team(), data.HealthData());
    }
    if (targetFinder && data.ShootData()) {
        targetFinder->Init(data.Team(), data.ShootData()->Range());
    }
    if (stateMachine) {
        stateMachine->Init(unit.Get(), gun.Get(), tower.Get(), targetFinder.Get());
    }
    if (data.HealthData() && data.HealthData()->IsDepleted()) {
        for (IEnabled* part : GetComponentsInChildren<IEnabled>(true)) {
            part->Enable(false);
        }
    }
}

void RailgunModule::ShowHUD(bool active) {
    if (unit) {
        unit->ShowHUD(active);
    }
}

}  // namespace railguard
