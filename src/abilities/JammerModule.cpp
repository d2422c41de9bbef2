/*
 * Ties a jammer to the life of its unit and to the current opponent. Setup wires the unit,
 * SetEnemyTrain swaps the jammer's target list, and SetIsActive then starts or stops the jamming.
 * The unit's death switches off the parts under the module, the jammer among them if it sits
 * there, which releases what it held.
 */
#include "abilities/JammerModule.h"

#include <vector>

#include "abilities/IJammable.h"
#include "abilities/ModuleWreck.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<JammerModule> kRegistration("JammerModule");
}

void JammerModule::Setup() {
    const JammerModuleData& data = *CurrentData();
    if (unit) {
        unit->Init(data.Team(), data.HealthData());
    }
    if (unit && !watchedUnit_) {
        watchedUnit_ = unit;
        unit->OnDie.Subscribe(this, &JammerModule::Unit_OnDie);
    }
}

void JammerModule::SetEnemyTrain(IOpposingTrain* train) {
    // Release comes before clearing: once the list is gone, the old opponent's abilities could no
    // longer be reached and would stay jammed.
    if (jammer && jammer->HasTargets()) {
        if (jammer->IsActive()) {
            jammer->SetIsActive(false);
        }
        jammer->ClearTargets();
    }
    enemyTrain_ = train;
    if (!jammer) {
        return;
    }
    // A wrecked jammer collects nothing, so it can jam no later opponent.
    const bool dead = unit && unit->IsDead();
    if (train && !dead) {
        jammer->SetTargets(train->Jammables());
    } else {
        jammer->ClearTargets();
    }
}

void JammerModule::SetIsActive(bool value) {
    // Records the request, even when a disabled jammer refuses it.
    isActive_ = value;
    if (jammer) {
        jammer->SetIsActive(value);
    }
}

void JammerModule::Unit_OnDie(Unit&) {
    SwitchOffModule(*this);
}

void JammerModule::ShowHUD(bool active) {
    if (unit) {
        unit->ShowHUD(active);
    }
}

void JammerModule::OnDestroy() {
    if (watchedUnit_) {
        watchedUnit_->OnDie.Unsubscribe(this, &JammerModule::Unit_OnDie);
    }
    watchedUnit_ = nullptr;
}

}  // namespace railguard
