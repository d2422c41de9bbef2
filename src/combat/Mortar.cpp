#include "combat/Mortar.h"

#include <cmath>
#include <utility>

#include "combat/WeaponContentCheck.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Mortar> kRegistration("Mortar");
const platform::ComponentCheckRegistration<Mortar> kCheck([](const Mortar& gun,
                                                             const platform::ComponentCheckContext& context) {
    CheckProjectileGun(gun, context);
});

constexpr float kSinOneDegree = 0.017452406f;
}  // namespace

void Mortar::Init(railguard::DamageData damageData, std::shared_ptr<const MortarShootData> shootData) {
    SetDamageData(std::move(damageData));
    shootData_ = std::move(shootData);
}

platform::Routine Mortar::ShootRoutine(platform::Ref<ITargetable>) {
    return shootData_ ? SingleShot(shootData_) : platform::Routine();
}

void Mortar::ShootEffect(GunBarrelData& barrel) {
    ProjectileGun::ShootEffect(barrel);
    Recoil(barrel, {0.0f, 0.0f, -0.3f}, 0.3f);
}

float Mortar::GetProjectileVelocity(float shotDistance) const {
    const float angle = shootData_ ? shootData_->ShootAngle() : 1.0f;
    return std::sqrt(Gravity() * shotDistance / (angle * kSinOneDegree));
}

}  // namespace railguard
