#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

void SphereCollider::SetRadius(float radius) {
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Log::Error("SphereCollider of '{}': radius {} must be positive and finite; kept {}",
                   GetSceneObject().Name(), radius, radius_);
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

Collider::ShapeDesc SphereCollider::Shape() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Sphere;
    desc.radius = radius_;
    return desc;
}

}  // namespace platform
