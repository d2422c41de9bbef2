#pragma once

#include "abilities/AbilityHandler.h"
#include "abilities/MissilePOD.h"
#include "abilities/MissilePODTargetFinder.h"
#include "combat/CarriageItem.h"
#include "combat/Unit.h"
#include "data/ModuleDataKinds.h"
#include "platform/core/Ref.h"

namespace railguard {

// The missile pod support module: its ability launches one homing missile at an enemy
// carriage; it fires nothing, and costs nothing, while no enemy carriage is there.
class MissilePODModule : public CarriageItem<MissilePODModuleData> {
public:
    platform::Ref<Unit> unit;
    platform::Ref<MissilePOD> pod;
    platform::Ref<AbilityHandler> abilityHandler;
    platform::Ref<MissilePODTargetFinder> targetFinder;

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
