/*
 * Ages a casing while it is out and ends it once its lifetime has passed. Enabling it restarts the
 * clock, so a reused casing gets its full lifetime again.
 */
#include "combat/Sleeve.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Sleeve> kRegistration("Sleeve");
}

platform::Rigidbody* Sleeve::RigidBody() {
    if (!rigidBody_) {
        rigidBody_ = GetComponent<platform::Rigidbody>();
    }
    return rigidBody_.Get();
}

void Sleeve::OnEnable() {
    currentlifeTime_ = 0.0f;
}

void Sleeve::OnUpdate() {
    currentlifeTime_ += platform::Time::DeltaTime();
    if (lifetime < currentlifeTime_) {
        Destroy();
    }
}

void Sleeve::Destroy() {
    // An inactive casing is taken as already returned; without this check it could be released to
    // the pool twice.
    if (!GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    if (platform::Rigidbody* body = RigidBody()) {
        // The next ejection only adds a force, so leftover speed would carry over into it.
        body->SetVelocity(glm::vec3(0.0f));
    }
    if (auto pool = Pool()) {
        pool->Release(*this);
    } else {
        GetEngine().Destroy(GetSceneObject());
    }
}

}  // namespace railguard
