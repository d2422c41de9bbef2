/*
 * Gives the projectile gun a ballistic aim and launch. GetProjectileVelocity fixes the speed from
 * the shoot data, and AimElevation finds the steep angle at which that speed meets the target.
 * Firing itself runs through the inherited SingleShot.
 */
#include "combat/Mortar.h"

#include <cmath>
#include <utility>

#include "combat/ICarrier.h"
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
constexpr float kRadToDeg = 57.29578f;
constexpr float kOutOfReach = 90.0f;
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

// Solves the drag-free trajectory for the tangent of the launch angle; the plus sign before the
// root picks the steeper of two solutions. With speed 20, gravity 10 and a level target 20 away,
// the root is about 346, the tangent 3.73 and the result 75 degrees.
std::optional<float> Mortar::AimElevation(glm::vec3 toTarget) const {
    if (!shootData_) {
        return std::nullopt;
    }
    const float speed = GetProjectileVelocity(static_cast<float>(shootData_->ShotDistance()));
    const float g = Gravity();
    const float rise = toTarget.y;
    const float across = std::sqrt(toTarget.x * toTarget.x + toTarget.z * toTarget.z);
    const float v2 = speed * speed;
    const float discriminant = v2 * v2 - g * (g * across * across + 2.0f * rise * v2);
    // Written as a negation so that a NaN discriminant also counts as out of reach; the other two
    // tests keep the divisor below from being zero.
    if (!(discriminant >= 0.0f) || across < 1e-4f || g <= 0.0f) {
        return kOutOfReach;
    }
    return std::atan((v2 + std::sqrt(discriminant)) / (g * across)) * kRadToDeg;
}

float Mortar::GetProjectileVelocity(float shotDistance) const {
    const float angle = shootData_ ? shootData_->ShootAngle() : 1.0f;
    // The shoot angle enters linearly under the root, so four times the angle halves the speed.
    return std::sqrt(Gravity() * shotDistance / (angle * kSinOneDegree));
}

glm::vec3 Mortar::LaunchVelocity(glm::vec3 direction, float speed) const {
    // AimElevation leaves the carried velocity out, so its angle holds relative to the moving
    // carrier.
    return direction * speed + CarriedVelocity(*this);
}

}  // namespace railguard
