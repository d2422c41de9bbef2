/*
 * Fires one shell per salvo with the damage and shoot data that Init stored. With no shoot data
 * the salvo is an empty routine, and GunBase clears the shooting flag again. The shot effect runs
 * the base effect first and then adds the barrel's recoil.
 */
#include "combat/Cannon.h"

#include <utility>

#include "combat/WeaponContentCheck.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Cannon> kRegistration("Cannon");
const platform::ComponentCheckRegistration<Cannon> kCheck([](const Cannon& gun,
                                                             const platform::ComponentCheckContext& context) {
    CheckProjectileGun(gun, context);
});
}  // namespace

void Cannon::Init(railguard::DamageData damageData, std::shared_ptr<const CannonShootData> shootData) {
    SetDamageData(std::move(damageData));
    shootData_ = std::move(shootData);
}

platform::Routine Cannon::ShootRoutine(platform::Ref<ITargetable>) {
    return shootData_ ? SingleShot(shootData_) : platform::Routine();
}

void Cannon::ShootEffect(GunBarrelData& barrel) {
    ProjectileGun::ShootEffect(barrel);
    Recoil(barrel, {0.0f, 0.0f, -0.5f}, 0.25f);
}

}  // namespace railguard
