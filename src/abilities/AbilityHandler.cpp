#include "abilities/AbilityHandler.h"

#include <utility>

#include "data/AbilityData.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<AbilityHandler> kRegistration("AbilityHandler");
}

void AbilityHandler::Init(std::shared_ptr<const railguard::AbilityData> abilityData, Action action) {
    abilityData_ = std::move(abilityData);
    action_ = std::move(action);
}

bool AbilityHandler::ActivateAbility() {
    // Without its data the handler has nothing to charge or time, so it cannot fire.
    if (!IsActiveAndEnabled() || !isActive_ || isJammed_ || isOnCooldown_ || !abilityData_) {
        return false;
    }
    const auto cost = static_cast<float>(abilityData_->BattleEnergyRequirement());
    if (!HasEnergyFor(cost)) {
        return false;
    }
    if (!action_ || !action_()) {
        return false;
    }
    // The action may have switched the handler off or lost the generator (its module died).
    if (railguard::EnergyGenerator* generator = energyGenerator_.Get()) {
        generator->RemoveEnergy(cost);
    }
    StartCooldown();
    OnFire.Raise();
    return true;
}

bool AbilityHandler::HasEnergyFor(float cost) const {
    const railguard::EnergyGenerator* generator = energyGenerator_.Get();
    // A handler never given a generator has no energy to spend.
    return generator && generator->BattleEnergy() && generator->BattleEnergy()->CurrentValue() >= cost;
}

void AbilityHandler::StartCooldown() {
    isOnCooldown_ = true;
    // A routine cannot run on a switched-off object; the cooldown then waits for the next
    // start, as a frozen cooldown does after Enable(false).
    if (IsActiveAndEnabled()) {
        StartRoutine(Cooldown());
    }
}

platform::Routine AbilityHandler::Cooldown() {
    const float cooldown = abilityData_ ? abilityData_->Cooldown() : 0.0f;
    float progress = 0.0f;
    float time = cooldown;
    // A cooldown of 0 gives +inf (or NaN on a frame of no time), which ends the loop too.
    while (progress < 1.0f) {
        time -= platform::Time::DeltaTime();
        progress = 1.0f - time / cooldown;
        OnTickCooldown.Raise(time, progress);
        co_await platform::NextFrame();
    }
    OnTickCooldown.Raise(0.0f, 1.0f);
    isOnCooldown_ = false;
}

void AbilityHandler::SetIsJammed(bool value) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (value && !isJammed_) {
        StopAllRoutines();
        isOnCooldown_ = false;
    }
    const bool wasJammed = isJammed_;
    isJammed_ = value;
    if (wasJammed && !value) {
        StartCooldown();
    }
    OnJammed.Raise(value);
}

void AbilityHandler::Enable(bool value) {
    SetEnabled(value);
    StopAllRoutines();
    OnActivate.Raise(value);
}

}  // namespace railguard
