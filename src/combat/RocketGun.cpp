/*
 * Runs the salvo cycle of a rocket gun and puts single rockets into flight. Shoot sets the
 * shooting flag and starts ShootRoutine, which a derived class supplies and which calls
 * RocketLaunch for its rockets and clears the flag at its end. StopShooting cuts a salvo short and
 * clears the flag itself.
 */
#include "combat/RocketGun.h"

#include "combat/ITargetable.h"
#include "combat/PoolOfPrototype.h"
#include "combat/TeamLayers.h"
#include "combat/WeaponStats.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace railguard {

void RocketGun::OnCreate() {
    MakePool();
}

void RocketGun::MakePool() {
    if (!rocketPool && projectile) {
        rocketPool = MakePoolOfPrototype<RocketBase>(GetEngine(), *projectile);
    }
}

void RocketGun::Shoot(ITargetable& target) {
    if (!IsReady()) {
        return;
    }
    // Comes before StartRoutine: if the routine finished inside that call, setting the flag
    // afterwards would leave the gun busy until StopShooting.
    SetIsShooting(true);
    // A salvo that ended by itself leaves its handle behind, so the old one is stopped before it
    // is replaced.
    if (shootingRoutine_.id != 0) {
        StopRoutine(shootingRoutine_);
    }
    shootingRoutine_ = StartRoutine(ShootRoutine(platform::Ref<ITargetable>(&target)));
}

void RocketGun::StopShooting() {
    if (shootingRoutine_.id != 0) {
        StopRoutine(shootingRoutine_);
        shootingRoutine_ = {};
    }
    SetIsShooting(false);
}

void RocketGun::RocketLaunch(ITargetable* target, GunBarrelData& barrel) {
    const platform::Transform* source = barrel.shotSource.Get();
    MakePool();
    if (!source || !rocketPool) {
        return;
    }
    const glm::vec3 velocity = source->Forward() * GetProjectileVelocity();
    RocketBase& rocket = rocketPool->Get();
    rocket.GetTransform().SetPosition(source->Position());
    rocket.GetTransform().SetRotation(source->Rotation());
    rocket.SetTeam(team_);
    TeamLayers::MarkShot(rocket.GetSceneObject(), team_);
    // Each rocket gets its own clone of the damage, as the gun keeps damageData_ for the next one.
    rocket.Launch(target, damageData_.Clone(), GetHomingData(), velocity);
    GetEngine().Global<WeaponStats>().Shot(damageData_.Source());
    ShootEffect(barrel);
}

void RocketGun::ShootEffect(GunBarrelData& barrel) {
    barrel.PlayShotEffect();
}

}  // namespace railguard
