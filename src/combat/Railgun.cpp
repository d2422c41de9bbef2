#include "combat/Railgun.h"

#include "combat/IDamageable.h"
#include "combat/ImpactEffects.h"
#include "combat/WeaponContentCheck.h"
#include "combat/WeaponStats.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Math3D.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Railgun> kRegistration("Railgun");
const platform::ComponentCheckRegistration<Railgun> kCheck(
    [](const Railgun&, const platform::ComponentCheckContext& context) {
        RequireShotSource("/shotSource", context);
    });

// The fixed beats of a shot after its authored delay: the pulse, the gap before the flash,
// and the wait from the flash to the strike.
constexpr float kPulseSeconds = 0.5f;
constexpr float kAfterPulseSeconds = 0.1f;
constexpr float kFlashToStrikeSeconds = 0.2f;
}  // namespace

void Railgun::Init(railguard::DamageData damageData, std::shared_ptr<const CannonShootData> shootData) {
    damageData_ = std::move(damageData);
    shootData_ = std::move(shootData);
}

void Railgun::OnCreate() {
    if (laser) {
        laser->Hide();
    }
}

void Railgun::Shoot(ITargetable&) {
    if (!IsReady()) {
        return;
    }
    SetIsShooting(true);
    if (shootingRoutine_) {
        StopRoutine(shootingRoutine_);
    }
    shootingRoutine_ = StartRoutine(ShootRoutine());
}

void Railgun::StopShooting() {
    if (shootingRoutine_) {
        StopRoutine(shootingRoutine_);
        shootingRoutine_ = {};
    }
    SetIsShooting(false);
    if (laser) {
        laser->Hide();
    }
}

platform::Routine Railgun::ShootRoutine() {
    // Shared with the template, so it outlives the shot even if Init hands over new data.
    const std::shared_ptr<const CannonShootData> data = shootData_;
    if (!data) {
        SetIsShooting(false);
        co_return;
    }
    if (chargeSFX) {
        chargeSFX->Play();
    }
    if (laser) {
        laser->Show(data->Range());
    }
    co_await platform::WaitForSeconds(data->ShotDelay());
    co_await RailgunLine::LaserRoutin(laser, kPulseSeconds);
    if (laser) {
        laser->Hide();
    }
    co_await platform::WaitForSeconds(kAfterPulseSeconds);
    if (fireVFX) {
        fireVFX->Play();
    }
    if (fireSFX) {
        fireSFX->Play();
    }
    co_await platform::WaitForSeconds(kFlashToStrikeSeconds);
    FireRay();
    co_await platform::WaitForSeconds(data->ShotInterval());
    SetIsShooting(false);
}

void Railgun::FireRay() {
    const platform::Transform* source = shotSource.Get();
    if (!source) {
        return;
    }
    GetEngine().Global<WeaponStats>().Shot(damageData_.Source());
    const glm::vec3 direction = source->Forward();
    const auto hit = GetEngine().Global<platform::PhysicsWorld>().Raycast(source->Position(), direction);
    if (!hit) {
        return;
    }
    // A carriage's hull is a static collider beside its unit, with no body of its own: it is
    // struck where it stands, as projectiles strike it, or a railgun aimed at a carriage could
    // never hurt it.
    platform::SceneObject* struck = hit->rigidbody ? &hit->rigidbody->GetSceneObject() : hit->object;
    auto* damageable = struck ? struck->GetComponent<IDamageable>() : nullptr;
    if (!damageable) {
        return;
    }
    const glm::vec3 point = hit->point;
    damageable->TakeDamage(damageData_);
    if (collisionVFX) {
        GetEngine().Global<ImpactEffects>().Play(*collisionVFX, point,
                                                 platform::Math3D::LookRotation(-direction));
    }
}

}  // namespace railguard
