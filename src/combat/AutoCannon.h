#pragma once

#include <memory>

#include "combat/ProjectileGun.h"
#include "data/ShootData.h"

namespace railguard {

// A gun that fires bursts: a number of rounds a short interval apart, then a longer pause.
// No recoil.
class AutoCannon : public ProjectileGun {
public:
    template <class V>
    void VisitFields(V& v) {
        VisitGunFields(v);
    }

    void Init(railguard::DamageData damageData, std::shared_ptr<const AutoCannonShootData> shootData);
    // None before Init.
    const std::shared_ptr<const AutoCannonShootData>& ShootData() const { return shootData_; }

protected:
    platform::Routine ShootRoutine(platform::Ref<ITargetable> target) override;
    // The rounds of one burst, BurstInterval apart; none for a count of 0 or less.
    platform::Routine Burst(std::shared_ptr<const AutoCannonShootData> shootData);

private:
    platform::Routine Salvo(std::shared_ptr<const AutoCannonShootData> shootData);

    std::shared_ptr<const AutoCannonShootData> shootData_;
};

}  // namespace railguard
