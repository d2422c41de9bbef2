#include "combat/RocketLauncherModule.h"

#include "combat/IEnabled.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RocketLauncherModule> kRegistration("RocketLauncherModule");
}

void RocketLauncherModule::Setup(RocketLauncherModuleData& data) {
    if (gun) {
        gun->Init(data.Team(), data.DamageData(), data.ShootData());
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

void RocketLauncherModule::ShowHUD(bool active) {
    if (unit) {
        unit->ShowHUD(active);
    }
}

}  // namespace railguard
