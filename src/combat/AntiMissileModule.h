#pragma once

#include "combat/AntiMissileSystem.h"
#include "combat/MissileTargetFinder.h"
#include "combat/WeaponModule.h"
#include "data/ModuleDataKinds.h"

namespace railguard {

// The missile defence module: an anti-missile system on a turret whose finder looks for
// enemy missiles within the template's range.
class AntiMissileModule final
    : public WeaponModule<AntiMissileModuleData, AntiMissileSystem, MissileTargetFinder> {
protected:
    void InitGun(AntiMissileSystem& gun, AntiMissileModuleData& data) override {
        gun.Init(data.DestroyDuration());
        gun.SetSource({data.Team(), data.Key().ID()});
    }
    float FinderRange(const AntiMissileModuleData& data) const override { return data.Range(); }
};

}  // namespace railguard
