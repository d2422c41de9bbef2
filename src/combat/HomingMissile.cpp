/*
 * Flies a missile through three stages and ends it in an explosion. Launch starts LaunchRoutine,
 * which kicks the missile off, waits, then begins the climb and starts CountdownRoutine; that one
 * ends the climb and opens the chase. The routines change stage_, and OnFixedUpdate reads it to
 * steer. OnContact and Kill both end the flight, with isDead_ letting only the first of them act,
 * and OnDestroy takes the missile out of the registry.
 */
#include "combat/HomingMissile.h"

#include "combat/HomingMissileContact.h"
#include "combat/IKillable.h"
#include "combat/ImpactEffects.h"
#include "combat/MissileSteering.h"
#include "combat/Missiles.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Math3D.h"
#include "platform/core/Time.h"
#include "platform/physics/Contact.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<HomingMissile> kRegistration("HomingMissile");

// The kick-off also nudges the missile along the world's forward axis, off its rack.
constexpr float kLaunchForwardSpeed = 2.0f;
// The chase aims this far along the world's back axis from the target point.
constexpr glm::vec3 kChaseAimOffset{0.0f, 0.0f, -1.5f};
constexpr float kSmokeLingerSeconds = 2.0f;

// A null target gives false, and so does one that is not IKillable, so neither is ever chased.
bool IsLive(const ITargetable* target) {
    const auto* killable = dynamic_cast<const IKillable*>(target);
    return killable && !killable->IsDead();
}

// Runs on the smoke itself, so it ends with the smoke whoever destroys it first.
platform::Routine DestroyLater(platform::Ref<platform::ParticleSystem> smoke, float seconds) {
    co_await platform::WaitForSeconds(seconds);
    // Checked again after the wait, since the smoke may have been destroyed in the meantime.
    if (smoke) {
        smoke->GetEngine().Destroy(smoke->GetSceneObject());
    }
}
}  // namespace

// Looks the body up when first needed and keeps it. The result can still be null, so callers check
// it.
platform::Rigidbody* HomingMissile::Body() {
    if (!rigidBody) {
        rigidBody = GetComponent<platform::Rigidbody>();
    }
    return rigidBody.Get();
}

void HomingMissile::OnCreate() {
    isDead_ = false;
    for (const auto& collider : colliders) {
        if (!collider) {
            continue;
        }
        // A collider on the missile's own object cannot be switched off without the missile.
        platform::SceneObject& holder = collider->GetSceneObject();
        if (&holder == &GetSceneObject()) {
            continue;
        }
        // Colliders that share an object get a single relay; a second would report each contact
        // twice.
        if (!holder.GetComponent<HomingMissileContact>()) {
            holder.AddComponent<HomingMissileContact>().missile = this;
        }
        holder.SetActive(false);
    }
}

void HomingMissile::Launch(DamageData damage, ITargetable* target) {
    damage_ = std::move(damage);
    target_ = target;
    stage_ = HomingMissileStages::Launch;
    if (platform::Rigidbody* body = Body()) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
    }
    // Two launch routines running together would both write the missile's velocity.
    if (launchRoutine_) {
        StopRoutine(launchRoutine_);
    }
    launchRoutine_ = StartRoutine(LaunchRoutine());
}

platform::Routine HomingMissile::LaunchRoutine() {
    if (platform::Rigidbody* body = Body()) {
        // The vector is added straight to the velocity, which is why launchForce is a speed.
        body->AddForce({0.0f, launchForce, kLaunchForwardSpeed}, platform::ForceMode::VelocityChange);
    }
    co_await platform::WaitForSeconds(launchTime);

    stage_ = HomingMissileStages::FlyUp;
    if (platform::Rigidbody* body = Body()) {
        // From here the routine sets the climb speed itself, and gravity would pull against it.
        body->SetUseGravity(false);
    }
    for (const auto& collider : colliders) {
        if (collider) {
            collider->GetSceneObject().SetActive(true);
        }
    }
    // The flag keeps the missile from being added twice and tells OnDestroy whether there is an
    // entry to remove.
    if (!registered_) {
        Missiles::Add(*this);
        registered_ = true;
    }
    // Started here so that flyUpTime counts from the climb, not from Launch: with launchTime 0.5
    // and flyUpTime 1, the chase opens about 1.5 seconds after Launch.
    StartRoutine(CountdownRoutine());
    if (fireEffect) {
        fireEffect->Play();
    }
    if (smokeEffect) {
        smokeEffect->Play();
    }
    // The last step may overshoot `speed` by one increment.
    float currentSpeed = 0.0f;
    // With speed 10, acceleration 20 and frames of 0.1 seconds the velocity runs 2, 4, 6, 8, 10
    // and then 12, as 10 still passes the test.
    while (currentSpeed <= speed) {
        currentSpeed += acceleration * platform::Time::DeltaTime();
        if (platform::Rigidbody* body = Body()) {
            body->SetVelocity(glm::vec3(0.0f, 1.0f, 0.0f) * currentSpeed);
        }
        co_await platform::NextFrame();
    }
}

platform::Routine HomingMissile::CountdownRoutine() {
    co_await platform::WaitForSeconds(flyUpTime);
    // A climb still running would keep writing an upward velocity over the one set by the chase.
    if (launchRoutine_) {
        StopRoutine(launchRoutine_);
        launchRoutine_ = {};
    }
    stage_ = HomingMissileStages::ChaseTarget;
}

void HomingMissile::OnFixedUpdate() {
    platform::Rigidbody* body = Body();
    if (!body) {
        return;
    }
    const platform::Transform& transform = GetTransform();
    switch (stage_) {
        case HomingMissileStages::Launch:
            return;
        case HomingMissileStages::FlyUp:
            body->SetNextRotation(MissileSteering::LookAlong(body->Velocity(), transform));
            return;
        case HomingMissileStages::ChaseTarget: {
            ITargetable* target = target_.Get();
            if (!IsLive(target) || !target->TargetPoint()) {
                // Neither rotation nor velocity is set without a live target, so the missile
                // coasts on as it was.
                return;
            }
            const glm::vec3 aim = target->TargetPoint()->Position() + kChaseAimOffset;
            const glm::quat look = MissileSteering::LookToward(transform.Position(), aim, transform);
            // The largest turn for one physics step: 180 degrees per second at a step of 0.02
            // seconds gives 3.6 degrees.
            const float step = rotationSpeed * platform::Time::FixedDeltaTime();
            body->SetNextRotation(MissileSteering::TurnToward(transform.Rotation(), look, step));
            // The velocity follows the nose, not the aim, so the turn limit also bounds how
            // sharply the path bends.
            body->SetVelocity(transform.Forward() * speed);
            return;
        }
    }
}

void HomingMissile::OnContact(const platform::Contact& contact) {
    if (isDead_) {
        return;
    }
    // Set before anything else, because several colliders may report the same hit.
    isDead_ = true;
    // A contact without points still destroys the missile, but shows no explosion.
    if (!contact.points.empty()) {
        const platform::ContactPoint& first = contact.points.front();
        Explode(first.point + 0.01f * first.normal, platform::Math3D::LookRotation(first.normal));
    }
    // The trail stays behind where the missile was and fades out there.
    if (platform::ParticleSystem* smoke = smokeEffect.Get();
        smoke && &smoke->GetSceneObject() != &GetSceneObject()) {
        // Smoke on the missile's own object is skipped, as it cannot outlive that object. Separate
        // smoke has to be moved out before the Destroy below.
        smoke->GetTransform().SetParent(GetTransform().Parent(), true);
        smoke->StartRoutine(DestroyLater(smokeEffect, kSmokeLingerSeconds));
    }
    GetEngine().Destroy(GetSceneObject());
}

// Unlike a contact, this explodes at the missile's own position with no rotation and does not
// detach the smoke.
void HomingMissile::Kill() {
    if (isDead_) {
        return;
    }
    isDead_ = true;
    Explode(GetTransform().Position(), glm::identity<glm::quat>());
    GetEngine().Destroy(GetSceneObject());
}

void HomingMissile::OnDestroy() {
    if (registered_) {
        Missiles::Remove(*this);
        registered_ = false;
    }
}

void HomingMissile::Explode(glm::vec3 position, glm::quat rotation) {
    if (!explosionEffect) {
        return;
    }
    // The effect belongs to the engine-wide set, not to the missile, so it plays on after the
    // missile is destroyed.
    GetEngine().Global<ImpactEffects>().Play(*explosionEffect, position, rotation);
}

}  // namespace railguard
