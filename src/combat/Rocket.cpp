/*
 * Flies one pooled rocket from launch to its end. Launch stores the target and damage and starts
 * the body moving; each fixed step then steers it, while each frame ages it. Contact, Kill and an
 * expired lifetime all end in Destroy, which the dead flag limits to once per flight. Enabling the
 * object clears that flag for the next flight.
 */
#include "combat/Rocket.h"

#include "combat/IKillable.h"
#include "combat/ImpactEffects.h"
#include "combat/MissileSteering.h"
#include "combat/Missiles.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Math3D.h"
#include "platform/core/Time.h"
#include "platform/physics/Contact.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Rocket> kRegistration("Rocket");

// A null target and one that cannot be killed both count as not live, since the cast gives null
// for either.
bool IsLive(const ITargetable* target) {
    const auto* killable = dynamic_cast<const IKillable*>(target);
    return killable && !killable->IsDead();
}
}  // namespace

void Rocket::Launch(ITargetable* target, DamageData damageData, railguard::HomingData homingData,
                    glm::vec3 velocity) {
    target_ = target;
    SetDamage(std::move(damageData));
    homingData_ = homingData;
    if (platform::Rigidbody* body = RigidBody()) {
        body->SetVelocity(velocity);
        // Destroy froze the rotation at the end of the last flight, so a reused body has to be
        // released here before it can turn.
        body->SetFreezeRotation(false);
        body->SetUseGravity(false);
    }
}

void Rocket::OnEnable() {
    Missiles::Add(*this);
    // A reused rocket still carries the age and dead flag of its last flight; with the flag left
    // set, Destroy would return at once and the rocket could not end.
    currentlifeTime_ = 0.0f;
    SetIsDead(false);
}

void Rocket::OnDisable() {
    Missiles::Remove(*this);
}

void Rocket::OnUpdate() {
    currentlifeTime_ += platform::Time::DeltaTime();
    if (currentlifeTime_ > lifetime) {
        Destroy();
    }
}

void Rocket::OnFixedUpdate() {
    platform::Rigidbody* body = RigidBody();
    if (!body) {
        return;
    }
    const platform::Transform& transform = GetTransform();
    ITargetable* target = target_.Get();
    if (IsLive(target) && target->TargetPoint()) {
        const glm::quat look = MissileSteering::LookToward(body->GetTransform().Position(),
                                                           target->TargetPoint()->Position(), transform);
        // The largest turn for this step: a rotation speed of 90 with a fixed step of 0.02 gives
        // 1.8.
        const float step = homingData_.RotationSpeed() * platform::Time::FixedDeltaTime();
        body->SetNextRotation(MissileSteering::TurnToward(transform.Rotation(), look, step));
        // Velocity follows the rocket's own forward direction, not the line to the target, so the
        // path bends only as fast as the rocket turns.
        body->SetVelocity(transform.Forward() * homingData_.Speed());
        return;
    }
    // Without a live target the velocity is left as it is and only the rotation is fitted to it.
    body->SetNextRotation(MissileSteering::LookAlong(body->Velocity(), transform));
}

void Rocket::Destroy() {
    if (IsDead()) {
        return;
    }
    // Set before the release, so that a contact or kill arriving from here on returns early.
    SetIsDead(true);
    for (const auto& trail : trailRenderers) {
        if (trail) {
            trail->Stop(true, platform::ParticleStopBehavior::StopEmitting);
        }
    }
    if (platform::Rigidbody* body = RigidBody()) {
        body->SetFreezeRotation(true);
        body->SetVelocity(glm::vec3(0.0f));
    }
    if (auto pool = Pool()) {
        pool->Release(*this);
    } else {
        GetEngine().Destroy(GetSceneObject());
    }
}

void Rocket::OnContact(const platform::Contact& contact) {
    // A second contact in the same step finds the rocket already gone.
    if (IsDead()) {
        return;
    }
    Destroy();
    if (!contact.points.empty()) {
        const platform::ContactPoint& first = contact.points.front();
        // The small step along the normal lifts the explosion off the surface. A contact without
        // points still ends the rocket, but shows no explosion.
        Explode(first.point + 0.01f * first.normal, platform::Math3D::LookRotation(first.normal));
    }
}

void Rocket::Kill() {
    if (IsDead()) {
        return;
    }
    // The explosion is placed by the rocket's own position, so this comes before Destroy gives the
    // object back.
    Explode(GetTransform().Position(), glm::identity<glm::quat>());
    Destroy();
}

void Rocket::Explode(glm::vec3 position, glm::quat rotation) {
    if (!collisionVFX) {
        return;
    }
    GetEngine().Global<ImpactEffects>().Play(*collisionVFX, position, rotation);
}

}  // namespace railguard
