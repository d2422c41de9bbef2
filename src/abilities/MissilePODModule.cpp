/*
 * Connects a health unit, a target finder, a launcher and an ability handler into one module.
 * Setup hands each its data and gives the handler a callback, which asks the finder for a target
 * and passes it to the pod. Each part is optional, and the unit's death disables the module.
 */
#include "abilities/MissilePODModule.h"

#include "abilities/ModuleWreck.h"
#include "combat/ITargetable.h"
#include "data/ValueData.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<MissilePODModule> kRegistration("MissilePODModule");
}

void MissilePODModule::Setup() {
    const MissilePODModuleData& data = *CurrentData();
    if (pod) {
        pod->Init(data.Team(), data.DamageData());
    }
    if (unit) {
        unit->Init(data.Team(), data.HealthData());
    }
    if (abilityHandler) {
        // The handler may outlive this component; a gone module fires nothing.
        abilityHandler->Init(data.AbilityData(), [self = platform::Ref<MissilePODModule>(this)] {
            return self && self->ActivateAbility();
        });
    }
    if (targetFinder) {
        targetFinder->Init(data.Team());
    }
    // Read from the data directly, because the death subscription is only made below and would
    // miss a death that came earlier.
    if (data.HealthData() && data.HealthData()->IsDepleted()) {
        SwitchOffModule(*this);
    }
    // The guard keeps a repeated Setup from subscribing twice, which would run the death handler
    // twice.
    if (unit && !watchedUnit_) {
        watchedUnit_ = unit;
        unit->OnDie.Subscribe(this, &MissilePODModule::Unit_OnDie);
    }
}

bool MissilePODModule::ActivateAbility() {
    ITargetable* target = targetFinder ? targetFinder->GetTarget() : nullptr;
    // False if finder, target or pod is missing, or if the pod itself declines.
    return target && pod && pod->Launch(*target);
}

void MissilePODModule::Unit_OnDie(Unit&) {
    SwitchOffModule(*this);
}

void MissilePODModule::ShowHUD(bool active) {
    if (unit) {
        unit->ShowHUD(active);
    }
}

void MissilePODModule::OnDestroy() {
    if (watchedUnit_) {
        watchedUnit_->OnDie.Unsubscribe(this, &MissilePODModule::Unit_OnDie);
    }
    watchedUnit_ = nullptr;
}

}  // namespace railguard
