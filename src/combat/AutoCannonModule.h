#pragma once

#include "combat/AutoCannon.h"
#include "combat/WeaponModule.h"
#include "data/ModuleDataKinds.h"

namespace railguard {

// The autocannon module; its prototype may carry a minigun, which is an autocannon too.
class AutoCannonModule final : public WeaponModule<AutoCannonModuleData, AutoCannon> {
protected:
    void InitGun(AutoCannon& gun, AutoCannonModuleData& data) override {
        gun.Init(data.DamageData(), data.ShootData());
    }
    float FinderRange(const AutoCannonModuleData& data) const override { return data.ShootData()->Range(); }
};

}  // namespace railguard
