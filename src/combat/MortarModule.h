#pragma once

#include "combat/Mortar.h"
#include "combat/WeaponModule.h"
#include "data/ModuleDataKinds.h"

namespace railguard {

// The mortar module: a mortar on a turret that looks as far as its shoot data's range.
class MortarModule final : public WeaponModule<MortarModuleData, Mortar> {
protected:
    void InitGun(Mortar& gun, MortarModuleData& data) override {
        gun.Init(data.DamageData(), data.ShootData());
    }
    float FinderRange(const MortarModuleData& data) const override { return data.ShootData()->Range(); }
};

}  // namespace railguard
