#include "combat/AntiMissileModule.h"

#include "combat/IEnabled.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<AntiMissileModule> kRegistration("AntiMissileModule");
}

void AntiMissileModule::Setup(AntiMissileModuleData& data) {
    if (unit) {
        unit->Init(data.Team(), data.HealthData());
    }
    if (gun) {
        gun->Init(data.DestroyDuration());
    }
    if (targetFinder) {
        targetFinder->Init(data.Team(), data.Range());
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

void AntiMissileModule::ShowHUD(bool active) {
    if (unit) {
        unit->ShowHUD(active);
    }
}

}  // namespace railguard
