#pragma once

#include <memory>

#include "abilities/AbilityHandler.h"
#include "abilities/CarriageAbility.h"
#include "abilities/StickyBombLauncher.h"
#include "combat/IEnabled.h"
#include "data/AbilityData.h"
#include "data/DamageData.h"
#include "platform/core/Ref.h"

namespace railguard {

// A carriage's sticky bomb: each use throws one bomb from the flank facing the enemy.
class StickyBombAbility : public CarriageAbility<StickyBombAbilityData>, public IEnabled {
public:
    platform::Ref<AbilityHandler> abilityHandler;
    platform::Ref<StickyBombLauncher> launcher;
    // What the bomb deals when it goes off.
    DamageData damage;
    std::shared_ptr<const StickyBombAbilityData> data = std::make_shared<const StickyBombAbilityData>();

    template <class V>
    void VisitFields(V& v) {
        v("abilityHandler", abilityHandler);
        v("launcher", launcher);
        v("damage", damage);
        v("data", data);
    }

    // Every bomb of the carriage shares one health of 5: a bomb shot down leaves the next
    // with what is left.
    void Init(railguard::Team team) override;
    void SetDamageSource(const DamageSource& source) override { damage.SetSource(source); }
    void Enable(bool value) override { SetEnabled(value); }

private:
    bool ActivateAbility();
};

}  // namespace railguard
