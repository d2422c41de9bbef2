#pragma once

#include <type_traits>

#include "combat/CarriageItem.h"
#include "combat/GunStateMachine.h"
#include "combat/IEnabled.h"
#include "combat/TargetFinder.h"
#include "combat/Tower.h"
#include "combat/Unit.h"
#include "data/ValueData.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace railguard {

// A weapon module of one kind: the carriage item that, given its runtime data (Data), wires
// its own unit, gun (GunType), tower, target finder (FinderType) and gun state machine
// together. A kind names its types and says how its gun is set up and how far its finder
// looks; the wiring and the wreck at set-up are the same for every kind:
//     class CannonModule final : public WeaponModule<CannonModuleData, Cannon> { ... };
template <class Data, class GunType, class FinderType = TargetFinder>
class WeaponModule : public CarriageItem<Data> {
public:
    platform::Ref<Unit> unit;
    platform::Ref<GunType> gun;
    platform::Ref<Tower> tower;
    // The prototype picks the variant (any finder of FinderType).
    platform::Ref<FinderType> targetFinder;
    // The railgun's prototype carries the railgun machine here.
    platform::Ref<GunStateMachine> stateMachine;

    template <class V>
    void VisitFields(V& v) {
        v("unit", unit);
        v("gun", gun);
        v("tower", tower);
        v("targetFinder", targetFinder);
        v("stateMachine", stateMachine);
    }

    void ShowHUD(bool active) override {
        if (unit) {
            unit->ShowHUD(active);
        }
    }

protected:
    // The kind's own set-up call of its gun, from the module's data.
    virtual void InitGun(GunType& gun, Data& data) = 0;
    // How far the module's finder accepts targets.
    virtual float FinderRange(const Data& data) const = 0;

    // The machine is left with idle pending: the train runs it. A module whose health is
    // already depleted starts as a wreck, everything beneath it switched off, without a death
    // event; its machine still runs, and its states see the dead unit and stay their hands.
    void Setup() final {
        Data& data = *this->CurrentData();
        if (gun) {
            InitGun(*gun, data);
        }
        if (unit) {
            unit->Init(data.Team(), data.HealthData());
        }
        if (targetFinder) {
            targetFinder->Init(data.Team(), FinderRange(data));
            if constexpr (std::is_base_of_v<TargetFinder, FinderType>) {
                if (tower && gun) {
                    targetFinder->LimitTo(*tower, *gun);
                }
            }
        }
        if (stateMachine) {
            stateMachine->Init(unit.Get(), gun.Get(), tower.Get(), targetFinder.Get());
        }
        if (data.HealthData() && data.HealthData()->IsDepleted()) {
            for (IEnabled* part : this->GetSceneObject().template GetComponentsInChildren<IEnabled>(true)) {
                part->Enable(false);
            }
        }
    }
};

}  // namespace railguard
