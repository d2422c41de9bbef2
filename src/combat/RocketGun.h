#pragma once

#include <memory>

#include "combat/Gun.h"
#include "combat/GunBarrel.h"
#include "combat/IEnabled.h"
#include "combat/RocketBase.h"
#include "data/DamageData.h"
#include "data/HomingData.h"
#include "data/Team.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Ref.h"

namespace railguard {

// A gun that fires pooled rockets from its rails, each sent after the target the salvo was
// fired at. A salvo always runs to its end before the next can start.
class RocketGun : public Gun, public IEnabled {
public:
    platform::AssetRef<platform::Prototype> projectile;
    GunBarrel gunBarrel;

    template <class V>
    void VisitFields(V& v) {
        v("projectile", projectile);
        v("gunBarrel", gunBarrel);
    }

    bool IsReady() const override { return !IsShooting(); }
    // Nothing while a salvo runs; otherwise starts the salvo at `target`.
    void Shoot(ITargetable& target) override;
    void StopShooting() override;
    // Only flags the component; a running salvo goes on until stopped.
    void Enable(bool value) override { SetEnabled(value); }

    railguard::Team Team() const { return team_; }
    const railguard::DamageData& DamageData() const { return damageData_; }
    // None until the first rocket is needed, or the gun has no rocket prototype.
    const platform::ObjectPool<RocketBase>* RocketPool() const { return rocketPool.get(); }

    void OnCreate() override;

protected:
    virtual float GetProjectileVelocity() const = 0;
    virtual railguard::HomingData GetHomingData() const = 0;
    // The salvo; ends by clearing IsShooting. `target` reads as none once it is destroyed.
    virtual platform::Routine ShootRoutine(platform::Ref<ITargetable> target) = 0;
    // Places a rocket at the rail and sends it after `target` (none: it flies straight).
    virtual void RocketLaunch(ITargetable* target, GunBarrelData& barrel);
    virtual void ShootEffect(GunBarrelData& barrel);

    void SetTeam(railguard::Team team) { team_ = team; }
    void SetDamageData(railguard::DamageData damageData) { damageData_ = std::move(damageData); }

    std::shared_ptr<platform::ObjectPool<RocketBase>> rocketPool;

private:
    void MakePool();

    platform::RoutineHandle shootingRoutine_;
    railguard::DamageData damageData_;
    railguard::Team team_;
};

}  // namespace railguard
