#pragma once

#include <functional>
#include <memory>

#include "abilities/IJammable.h"
#include "combat/IEnabled.h"
#include "movement/EnergyGenerator.h"
#include "movement/IActivatableAbility.h"
#include "movement/IEnergyGeneratorObserver.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace railguard {

class AbilityData;

// The gate every active ability fires through: refuses while switched off, outside a fight,
// jammed, cooling down or short of battle energy; when the ability's own action reports that
// it fired, spends the energy and runs the cooldown, ticking its progress every frame.
class AbilityHandler : public platform::Behaviour,
                       public IActivatableAbility,
                       public IEnabled,
                       public IEnergyGeneratorObserver,
                       public IJammable {
public:
    using Action = std::function<bool()>;

    // (seconds left, progress from 0 to 1): every frame of a cooldown, then (0, 1) at its end.
    platform::Event<float, float> OnTickCooldown;
    platform::Event<bool> OnActivate;
    platform::Event<bool> OnJammed;
    // After each activation that fired, once its energy is spent and its cooldown started.
    platform::Event<> OnFire;

    template <class V>
    void VisitFields(V&) {}

    void Init(std::shared_ptr<const railguard::AbilityData> abilityData, Action action);
    // True when the action fired; then the energy is spent and the cooldown runs.
    bool ActivateAbility();
    void StartCooldown();

    const std::shared_ptr<const railguard::AbilityData>& AbilityData() const { return abilityData_; }
    const Action& AbilityAction() const { return action_; }
    bool IsOnCooldown() const { return isOnCooldown_; }

    // Silences the handler; a cooldown under way stops where it is.
    void Enable(bool value) override;
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    railguard::EnergyGenerator* EnergyGenerator() const override { return energyGenerator_.Get(); }
    void SetEnergyGenerator(railguard::EnergyGenerator* generator) override { energyGenerator_ = generator; }
    bool IsJammed() const override { return isJammed_; }
    // Jamming drops a running cooldown; the end of jamming costs a full one. Ignored while
    // the handler is switched off.
    void SetIsJammed(bool value) override;

private:
    platform::Routine Cooldown();
    bool HasEnergyFor(float cost) const;

    std::shared_ptr<const railguard::AbilityData> abilityData_;
    Action action_;
    platform::Ref<railguard::EnergyGenerator> energyGenerator_;
    bool isOnCooldown_ = false;
    bool isJammed_ = false;
    bool isActive_ = false;
};

}  // namespace railguard
