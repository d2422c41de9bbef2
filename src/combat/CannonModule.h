#pragma once

#include "combat/Cannon.h"
#include "combat/WeaponModule.h"
#include "data/ModuleDataKinds.h"

namespace railguard {

// The cannon module: a cannon on a turret that looks as far as its shoot data's range.
class CannonModule final : public WeaponModule<CannonModuleData, Cannon> {
protected:
    void InitGun(Cannon& gun, CannonModuleData& data) override {
        gun.Init(data.DamageData(), data.ShootData());
    }
    float FinderRange(const CannonModuleData& data) const override { return data.ShootData()->Range(); }
};

}  // namespace railguard
