/*
 * Flies a pooled projectile: Shoot gives it damage and velocity, each fixed step turns it to face
 * that velocity, and a contact or the end of its lifetime sends it through Destroy. Destroy clears
 * the trails and stills the body before the bullet goes back for re-use. The flight clock restarts
 * in OnEnable, not in Shoot.
 */
#include "combat/Bullet.h"

#include <glm/geometric.hpp>

#include "combat/ImpactEffects.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Math3D.h"
#include "platform/core/Time.h"
#include "platform/physics/Contact.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Bullet> kRegistration("Bullet");

constexpr float kRestingSpeedSquared = 1e-10f;

// The up direction for looking along `direction`: world up, except near the vertical, where
// world up has no answer; there the bullet's own up keeps its roll where it was.
glm::vec3 UpFor(glm::vec3 direction, const platform::Transform& transform) {
    const glm::vec3 worldUp(0.0f, 1.0f, 0.0f);
    const glm::vec3 across = glm::cross(worldUp, glm::normalize(direction));
    // The squared length of the cross product is the squared sine of the angle to the vertical, so
    // 1e-6 means within about 0.06 degrees. Straight up gives 0 and takes the bullet's own up.
    return glm::dot(across, across) < 1e-6f ? transform.Up() : worldUp;
}
}  // namespace

void Bullet::Shoot(DamageData damageData, glm::vec3 velocity) {
    SetDamage(std::move(damageData));
    if (platform::Rigidbody* body = RigidBody()) {
        body->SetVelocity(velocity);
        body->SetFreezeRotation(false);
    }
}

void Bullet::OnEnable() {
    currentlifeTime_ = 0.0f;
}

void Bullet::OnUpdate() {
    currentlifeTime_ += platform::Time::DeltaTime();
    if (lifetime < currentlifeTime_) {
        Destroy();
    }
}

void Bullet::OnFixedUpdate() {
    platform::Rigidbody* body = RigidBody();
    if (!body) {
        return;
    }
    const glm::vec3 velocity = body->Velocity();
    // At a speed below 1e-5 there is no useful direction to face, and normalizing a zero velocity
    // in UpFor would give NaN.
    if (glm::dot(velocity, velocity) < kRestingSpeedSquared) {
        return;
    }
    platform::Transform& transform = GetTransform();
    transform.SetRotation(platform::Math3D::LookRotation(velocity, UpFor(velocity, transform)));
}

void Bullet::OnContact(const platform::Contact& contact) {
    Destroy();
    if (!collisionVFX || contact.points.empty()) {
        return;
    }
    const platform::ContactPoint& first = contact.points.front();
    // The effect starts 0.01 off the contact point along the normal and faces the same way.
    GetEngine().Global<ImpactEffects>().Play(*collisionVFX, first.point + 0.01f * first.normal,
                                             platform::Math3D::LookRotation(first.normal));
}

void Bullet::Destroy() {
    if (!GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    for (const auto& trail : trailRenderers) {
        if (trail) {
            trail->Clear();
        }
    }
    if (platform::Rigidbody* body = RigidBody()) {
        // Shoot lifts this freeze on the next use.
        body->SetFreezeRotation(true);
        body->SetVelocity(glm::vec3(0.0f));
    }
    if (auto pool = Pool()) {
        pool->Release(*this);
    } else {
        GetEngine().Destroy(GetSceneObject());
    }
}

}  // namespace railguard
