/*
 * Keeps a sphere's radius positive and finite and describes it for the physics world. An unusable
 * authored radius is replaced on enabling, whereas SetRadius refuses one and keeps the current
 * value.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
const ComponentRegistration<SphereCollider> kRegistration("SphereCollider");
}

void SphereCollider::OnEnable() {
    if (!(radius_ > 0.0f) || !std::isfinite(radius_)) {
        Log::Error("SphereCollider of '{}': authored radius {} must be positive and finite; using 0.5",
                   GetSceneObject().Name(), radius_);
        radius_ = 0.5f;
    }
    Collider::OnEnable();
}

void SphereCollider::SetRadius(float radius) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Log::Error("SphereCollider of '{}': radius {} must be positive and finite; kept {}",
                   GetSceneObject().Name(), radius, radius_);
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

Collider::ShapeDesc SphereCollider::Shape() const {
    // Height and direction keep their defaults, as they describe capsules only.
    ShapeDesc desc;
    desc.kind = ShapeKind::Sphere;
    desc.radius = radius_;
    return desc;
}

}  // namespace platform
