/*
 * Turns a salvo into launched projectiles. SingleShot times the salvo, Fire passes the shot
 * distance and scatter to the barrels due, and BulletShot takes a projectile from the pool,
 * prepares it and launches it. The pool is built in OnCreate, and without it BulletShot does
 * nothing. Derived guns change the speed, launch velocity and effects through the virtual methods
 * that BulletShot calls.
 */
#include "combat/ProjectileGun.h"

#include <cmath>

#include "combat/PoolOfPrototype.h"
#include "combat/TeamLayers.h"
#include "combat/Unit.h"
#include "combat/WeaponStats.h"
#include "platform/core/Engine.h"
#include "platform/core/Math3D.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/routine/Waits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace railguard {

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kSinOneDegree = 0.017452406f;
}  // namespace

void ProjectileGun::OnCreate() {
    if (projectile) {
        projectilePool = MakePoolOfPrototype<ProjectileBase>(GetEngine(), *projectile);
    }
}

void ProjectileGun::Fire(const CannonShootData& shootData) {
    const auto distance = static_cast<float>(shootData.ShotDistance());
    const float scatter = shootData.ScatterRadius();
    gunBarrel.Fire(
        [this, distance, scatter](GunBarrelData& barrel) { BulletShot(barrel, distance, scatter); });
}

// The shared pointer is taken by value so that the coroutine keeps the data alive across its
// waits.
platform::Routine ProjectileGun::SingleShot(std::shared_ptr<const CannonShootData> shootData) {
    co_await platform::WaitForSeconds(shootData->ShotDelay());
    Fire(*shootData);
    co_await platform::WaitForSeconds(shootData->ShotInterval());
    // Cleared only after the interval, which is how the interval holds back the next salvo through
    // IsReady.
    SetIsShooting(false);
}

void ProjectileGun::BulletShot(GunBarrelData& barrel, float shotDistance, float scatterRadius) {
    platform::Transform* source = barrel.shotSource.Get();
    if (!source || !projectilePool) {
        return;
    }
    platform::Random& random = GetEngine().GetRandom();
    const float a = random.Range(-scatterRadius, scatterRadius);
    const float b = random.Range(-scatterRadius, scatterRadius);
    // The offset becomes an angle at the shot distance: a scatter radius of 2 at distance 100
    // gives at most about 1.15 degrees on each axis.
    const float pitch = std::atan2(a, shotDistance) * kRadToDeg;
    const float yaw = std::atan2(b, shotDistance) * kRadToDeg;
    const glm::quat scatter = platform::Math3D::AngleAxis(pitch, {1.0f, 0.0f, 0.0f}) *
                              platform::Math3D::AngleAxis(yaw, {0.0f, 1.0f, 0.0f});
    const glm::vec3 direction = scatter * source->Forward();
    const float speed = GetProjectileVelocity(shotDistance);

    ProjectileBase& shot = projectilePool->Get();
    // The gun fights for the unit it is part of; its shots fly through that side's train.
    if (const Unit* unit = GetComponentInParent<Unit>()) {
        TeamLayers::MarkShot(shot.GetSceneObject(), unit->Team());
    }
    // A reused projectile may still have the pose of its last flight, so it is placed before Shoot
    // sends it off. It takes the source's own rotation; the scatter goes into the velocity alone.
    platform::Transform& placed = shot.GetTransform();
    placed.SetPosition(source->Position());
    placed.SetRotation(source->Rotation());
    // The gun's own record is never rolled, so every copy rolls its own amount on a hit.
    shot.Shoot(DamageData().Clone(), LaunchVelocity(direction, speed));
    GetEngine().Global<WeaponStats>().Shot(DamageData().Source());
    ShootEffect(barrel);
}

void ProjectileGun::ShootEffect(GunBarrelData& barrel) {
    barrel.PlayShotEffect();
}

float ProjectileGun::Gravity() const {
    // Gravity normally points down, so its y is negative; the speed formulas need a positive value
    // under their root.
    return std::abs(GetEngine().Global<platform::PhysicsWorld>().Gravity().y);
}

float ProjectileGun::GetProjectileVelocity(float shotDistance) const {
    // This is the level-ground range formula, range = v² sin(2a) / g, solved for v with 2a at one
    // degree. For distance 100 and gravity 9.81 it gives about 237.
    return std::sqrt(Gravity() * shotDistance / kSinOneDegree);
}

void ProjectileGun::Recoil(GunBarrelData& barrel, glm::vec3 punch, float duration) {
    platform::Transform* recoiling = barrel.gunBarrel.Get();
    if (!recoiling) {
        return;
    }
    // The earlier punch has to go first, or two tweens would move the same barrel at once.
    recoiling->GetEngine().Global<platform::TweenManager>().Kill(*recoiling, false);
    platform::TransformTweens::PunchPosition(*recoiling, punch, duration, 10, 1.0f);
}

}  // namespace railguard
