#pragma once

#include "combat/RocketLauncher.h"
#include "combat/WeaponModule.h"
#include "data/ModuleDataKinds.h"

namespace railguard {

// The rocket launcher module: a launcher on a turret that looks as far as its shoot data's
// range.
class RocketLauncherModule final : public WeaponModule<RocketLauncherModuleData, RocketLauncher> {
protected:
    void InitGun(RocketLauncher& gun, RocketLauncherModuleData& data) override {
        gun.Init(data.Team(), data.DamageData(), data.ShootData());
    }
    float FinderRange(const RocketLauncherModuleData& data) const override {
        return data.ShootData() ? data.ShootData()->Range() : 0.0f;
    }
};

}  // namespace railguard
