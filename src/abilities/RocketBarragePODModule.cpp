/*
 * Joins a health unit, a target finder, a barrage pod and an ability handler. Setup distributes
 * the module's data and registers a callback; each use then collects the targets afresh and hands
 * the list to the pod, which fires over time. The callback's bool tells the handler whether the
 * use took place. A dead or depleted unit switches the module's parts off.
 */
#include "abilities/RocketBarragePODModule.h"

#include <vector>

#include "abilities/ModuleWreck.h"
#include "data/ValueData.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RocketBarragePODModule> kRegistration("RocketBarragePODModule");
}

void RocketBarragePODModule::Setup() {
    const RocketBarragePODModuleData& data = *CurrentData();
    if (pod) {
        pod->Init(data.Team(), data.DamageData(), data.ShootData());
    }
    if (unit) {
        unit->Init(data.Team(), data.HealthData());
    }
    if (abilityHandler) {
        // The handler may outlive this component; a gone module fires nothing.
        abilityHandler->Init(data.AbilityData(), [self = platform::Ref<RocketBarragePODModule>(this)] {
            return self && self->ActivateAbility();
        });
    }
    if (targetFinder) {
        targetFinder->Init(data.Team());
    }
    // Comes after the parts are initialised, so that a module starting as a wreck still has its
    // data in place.
    if (data.HealthData() && data.HealthData()->IsDepleted()) {
        SwitchOffModule(*this);
    }
    if (unit && !watchedUnit_) {
        // Remembers the unit subscribed to, so OnDestroy unsubscribes from that same one even if
        // the public field has changed since.
        watchedUnit_ = unit;
        unit->OnDie.Subscribe(this, &RocketBarragePODModule::Unit_OnDie);
    }
}

bool RocketBarragePODModule::ActivateAbility() {
    if (!targetFinder || !pod) {
        return false;
    }
    const std::vector<ITargetable*> targets = targetFinder->GetTargets();
    // A barrage with nothing to aim at fires nothing, so it must not cost a thing.
    if (targets.empty()) {
        return false;
    }
    pod->Launch(targets);
    // True once the barrage has started; a target lost before its turn does not take the use back.
    return true;
}

void RocketBarragePODModule::Unit_OnDie(Unit&) {
    SwitchOffModule(*this);
}

void RocketBarragePODModule::ShowHUD(bool active) {
    if (unit) {
        unit->ShowHUD(active);
    }
}

void RocketBarragePODModule::OnDestroy() {
    if (watchedUnit_) {
        watchedUnit_->OnDie.Unsubscribe(this, &RocketBarragePODModule::Unit_OnDie);
    }
    watchedUnit_ = nullptr;
}

}  // namespace railguard
