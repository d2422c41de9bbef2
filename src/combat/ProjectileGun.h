#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "combat/GunBase.h"
#include "combat/ProjectileBase.h"
#include "data/ShootData.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Routine.h"

namespace railguard {

// A gun that fires pooled projectiles from its barrels: each shot scattered, launched at the
// speed that carries it the shot distance, with its own copy of the gun's damage record, and
// followed by the barrel's flash, sound and casing. Ready whenever no salvo runs, so a salvo
// always runs to the end of its closing wait.
class ProjectileGun : public GunBase<ProjectileBase> {
public:
    bool IsReady() const override { return !IsShooting(); }
    // A salvo along the barrels as they point, for a gun that is never aimed (a barrage's
    // fixed cannons); ignored like Shoot while a salvo runs.
    void ShootAhead() { StartSalvo(nullptr); }

    // None until the gun is created with a projectile prototype.
    const platform::ObjectPool<ProjectileBase>* ProjectilePool() const { return projectilePool.get(); }

    void OnCreate() override;

protected:
    // One projectile from `barrel`, aimed at a random point of a square of half-side
    // `scatterRadius` set `shotDistance` ahead, in world axes.
    virtual void BulletShot(GunBarrelData& barrel, float shotDistance, float scatterRadius);
    // After every projectile: flash, sound, casing.
    virtual void ShootEffect(GunBarrelData& barrel);
    // The launch speed for `shotDistance`, from the world's gravity.
    virtual float GetProjectileVelocity(float shotDistance) const;
    // The world velocity a projectile leaves the barrel with along `direction` at `speed`.
    virtual glm::vec3 LaunchVelocity(glm::vec3 direction, float speed) const { return direction * speed; }

    // Fires the barrels due now, one projectile each.
    void Fire(const CannonShootData& shootData);
    // The salvo of a single-shot gun: delay, one fire, interval.
    platform::Routine SingleShot(std::shared_ptr<const CannonShootData> shootData);
    // Kills the barrel's running tweens (without completing them) and punches it back.
    static void Recoil(GunBarrelData& barrel, glm::vec3 punch, float duration);
    // |gravity.y| of the physics world.
    float Gravity() const;

    std::shared_ptr<platform::ObjectPool<ProjectileBase>> projectilePool;
};

}  // namespace railguard
