#pragma once

#include "combat/Railgun.h"
#include "combat/WeaponModule.h"
#include "data/ModuleDataKinds.h"

namespace railguard {

// The railgun module: a railgun on a turret; its prototype carries the railgun's own state
// machine as the module's machine.
class RailgunModule final : public WeaponModule<RailgunModuleData, Railgun> {
protected:
    void InitGun(Railgun& gun, RailgunModuleData& data) override {
        gun.Init(data.DamageData(), data.ShootData());
    }
    float FinderRange(const RailgunModuleData& data) const override {
        return data.ShootData() ? data.ShootData()->Range() : 0.0f;
    }
};

}  // namespace railguard
