#pragma once

#include <memory>

#include "combat/ProjectileGun.h"
#include "data/ShootData.h"

namespace railguard {

// A single-shot gun whose barrel recoils after every shell.
class Cannon : public ProjectileGun {
public:
    template <class V>
    void VisitFields(V& v) {
        VisitGunFields(v);
    }

    void Init(railguard::DamageData damageData, std::shared_ptr<const CannonShootData> shootData);
    // None before Init.
    const std::shared_ptr<const CannonShootData>& ShootData() const { return shootData_; }

protected:
    platform::Routine ShootRoutine(platform::Ref<ITargetable> target) override;
    void ShootEffect(GunBarrelData& barrel) override;

private:
    std::shared_ptr<const CannonShootData> shootData_;
};

}  // namespace railguard
