#pragma once

#include "abilities/AbilityHandler.h"
#include "abilities/RocketBarragePOD.h"
#include "abilities/RocketBarrageTargetFinder.h"
#include "combat/CarriageItem.h"
#include "combat/Unit.h"
#include "data/ModuleDataKinds.h"
#include "platform/core/Ref.h"

namespace railguard {

// The rocket-barrage pod support module: its ability sends one rocket salvo at each of as
// many enemy targets as the pod has launchers; with no enemy target there it fires nothing,
// so the use is refused and costs nothing.
class RocketBarragePODModule : public CarriageItem<RocketBarragePODModuleData> {
public:
    platform::Ref<Unit> unit;
    platform::Ref<RocketBarragePOD> pod;
    platform::Ref<AbilityHandler> abilityHandler;
    platform::Ref<RocketBarrageTargetFinder> targetFinder;

    template <class V>
    void VisitFields(V& v) {
        v("unit", unit);
        v("pod", pod);
        v("abilityHandler", abilityHandler);
        v("targetFinder", targetFinder);
    }

    void ShowHUD(bool active) override;
    void OnDestroy() override;

protected:
    // A module whose health is already depleted starts as a wreck.
    void Setup() override;

private:
    bool ActivateAbility();
    void Unit_OnDie(Unit& dead);

    platform::Ref<Unit> watchedUnit_;
};

}  // namespace railguard
