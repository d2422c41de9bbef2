#pragma once

#include <memory>

#include "combat/Gun.h"
#include "combat/RailgunLine.h"
#include "data/DamageData.h"
#include "data/ShootData.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace railguard {

// A charged hit-scan gun: shows its aiming laser, lets it pulse, fires, and strikes the first
// thing on the barrel's line with a physics ray. Whatever that thing is, of either side, takes
// the railgun's own damage record when it can take damage (through its body, or on the
// collider's own object when it has none, as a carriage hull); the record rolls once, so every
// hit of one railgun deals the same amount.
class Railgun : public Gun {
public:
    // Origin and direction of the ray.
    platform::Ref<platform::Transform> shotSource;
    platform::Ref<platform::Transform> gunBarrel;
    platform::Ref<platform::ParticleSystem> fireVFX;
    platform::Ref<platform::AudioSource> fireSFX;
    platform::Ref<platform::AudioSource> chargeSFX;
    platform::Ref<RailgunLine> laser;
    // Cloned where the ray struck something that took damage.
    platform::AssetRef<platform::Prototype> collisionVFX;

    template <class V>
    void VisitFields(V& v) {
        v("shotSource", shotSource);
        v("gunBarrel", gunBarrel);
        v("fireVFX", fireVFX);
        v("fireSFX", fireSFX);
        v("chargeSFX", chargeSFX);
        v("laser", laser);
        v("collisionVFX", collisionVFX);
    }

    void Init(railguard::DamageData damageData, std::shared_ptr<const CannonShootData> shootData);

    bool IsReady() const override { return !IsShooting(); }
    // The target is not used: the shot goes along the barrel.
    void Shoot(ITargetable& target) override;
    // Ends a charge or shot at once: the laser goes out and nothing is fired.
    void StopShooting() override;

    railguard::DamageData& DamageData() { return damageData_; }
    // None before Init.
    const std::shared_ptr<const CannonShootData>& ShootData() const { return shootData_; }

    void OnCreate() override;

private:
    platform::Routine ShootRoutine();
    void FireRay();

    platform::RoutineHandle shootingRoutine_;
    railguard::DamageData damageData_;
    std::shared_ptr<const CannonShootData> shootData_;
};

}  // namespace railguard
