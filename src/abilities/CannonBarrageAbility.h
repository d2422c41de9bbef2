#pragma once

#include <memory>

#include "abilities/AbilityHandler.h"
#include "abilities/CannonBarrageLauncher.h"
#include "abilities/CarriageAbility.h"
#include "combat/IEnabled.h"
#include "data/AbilityData.h"
#include "data/DamageData.h"
#include "data/ShootData.h"
#include "platform/core/Ref.h"

namespace railguard {

// A carriage's cannon barrage: each use fires every fixed cannon of the flank facing the
// enemy at once. It always counts as fired, even when some cannons are still busy.
class CannonBarrageAbility : public CarriageAbility<CannonBarrageAbilityData>, public IEnabled {
public:
    platform::Ref<AbilityHandler> abilityHandler;
    platform::Ref<CannonBarrageLauncher> launcher;
    // Of every barrage shell.
    DamageData damage;
    std::shared_ptr<const CannonShootData> shootData = std::make_shared<const CannonShootData>();
    std::shared_ptr<const CannonBarrageAbilityData> data = std::make_shared<const CannonBarrageAbilityData>();

    template <class V>
    void VisitFields(V& v) {
        v("abilityHandler", abilityHandler);
        v("launcher", launcher);
        v("damage", damage);
        v("shootData", shootData);
        v("data", data);
    }

    void Init(railguard::Team team) override;
    void SetDamageSource(const DamageSource& source) override { damage.SetSource(source); }
    void Enable(bool value) override { SetEnabled(value); }

private:
    bool ActivateAbility();
};

}  // namespace railguard
