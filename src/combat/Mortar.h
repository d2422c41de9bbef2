#pragma once

#include <memory>

#include "combat/ProjectileGun.h"
#include "data/ShootData.h"

namespace railguard {

// A single-shot gun that lobs its shells: their speed carries them the authored shot
// distance at its shoot angle, whatever the target's distance, and its barrel recoils.
class Mortar : public ProjectileGun {
public:
    template <class V>
    void VisitFields(V& v) {
        VisitGunFields(v);
    }

    void Init(railguard::DamageData damageData, std::shared_ptr<const MortarShootData> shootData);
    // None before Init.
    const std::shared_ptr<const MortarShootData>& ShootData() const { return shootData_; }
    // The high arc that lands a shell of the mortar's fixed launch speed on the target; 90
    // (straight up, which no mortar reaches) when the target is beyond that speed's reach.
    std::optional<float> AimElevation(glm::vec3 toTarget) const override;

protected:
    platform::Routine ShootRoutine(platform::Ref<ITargetable> target) override;
    void ShootEffect(GunBarrelData& barrel) override;
    float GetProjectileVelocity(float shotDistance) const override;
    // A shell is seconds in the air, long enough for the trains to run on by more than a
    // carriage, so it keeps the speed of the carrier it leaves and lands where a target
    // running alongside has got to. Direct fire arrives too soon for that to matter.
    glm::vec3 LaunchVelocity(glm::vec3 direction, float speed) const override;

private:
    std::shared_ptr<const MortarShootData> shootData_;
};

}  // namespace railguard
