/*
 * Connects a collider's settings and enabled state to the physics world. Enabling registers it and
 * disabling removes it, while a new centre only sets a dirty flag. A trigger change on a
 * registered collider takes effect at once.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

void Collider::SetCenter(glm::vec3 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Log::Error("Collider centre of '{}' is not a finite vector; kept the old centre",
                   GetSceneObject().Name());
        return;
    }
    center_ = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) {
        return;
    }
    isTrigger_ = isTrigger;
    // Without an entry the collider is not registered, and the flag alone is enough.
    if (entry_) {
        // Solid and trigger colliders live in different kinds of world objects.
        PhysicsWorld& world = GetEngine().Global<PhysicsWorld>();
        world.RemoveCollider(*this);
        world.AddCollider(*this);
    }
}

void Collider::ShapeChanged() {
    shapeDirty_ = true;
}

void Collider::OnEnable() {
    GetEngine().Global<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    // There may be no world left to leave, so a null result is accepted here.
    if (PhysicsWorld* world = GetEngine().FindGlobal<PhysicsWorld>()) {
        world->RemoveCollider(*this);
    }
}

}  // namespace platform
