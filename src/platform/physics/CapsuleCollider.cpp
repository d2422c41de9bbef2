/*
 * Keeps a capsule's radius, height and axis usable and describes them for the physics world.
 * Authored values are checked when the component is enabled, later ones in the setters, where a
 * refused value leaves the old one in place. An accepted value only marks the shape dirty; Shape()
 * works out the description from the fields whenever it is called.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
const ComponentRegistration<CapsuleCollider> kRegistration("CapsuleCollider");

// NaN fails the comparison and infinity fails isfinite, so both are refused along with zero and
// negative lengths.
bool Usable(float length) {
    return length > 0.0f && std::isfinite(length);
}
}  // namespace

void CapsuleCollider::OnEnable() {
    if (!Usable(radius_) || !Usable(height_) || direction_ < X || direction_ > Z) {
        Log::Error(
            "CapsuleCollider of '{}': authored radius {}, height {} and direction {} need a positive finite "
            "radius and height and an axis 0 to 2; using the defaults for the bad ones",
            GetSceneObject().Name(), radius_, height_, direction_);
        radius_ = Usable(radius_) ? radius_ : 0.5f;
        height_ = Usable(height_) ? height_ : 2.0f;
        direction_ = direction_ < X || direction_ > Z ? Y : direction_;
    }
    // Joins the world only after the repair, so the fields Shape() reads are already valid.
    Collider::OnEnable();
}

void CapsuleCollider::SetRadius(float radius) {
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Log::Error("CapsuleCollider of '{}': radius {} must be positive and finite; kept {}",
                   GetSceneObject().Name(), radius, radius_);
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!(height > 0.0f) || !std::isfinite(height)) {
        Log::Error("CapsuleCollider of '{}': height {} must be positive and finite; kept {}",
                   GetSceneObject().Name(), height, height_);
        return;
    }
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < X || axis > Z) {
        Log::Error("CapsuleCollider of '{}': direction {} must be 0 (x), 1 (y) or 2 (z); kept {}",
                   GetSceneObject().Name(), axis, direction_);
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

Collider::ShapeDesc CapsuleCollider::Shape() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Capsule;
    desc.radius = radius_;
    // Two caps alone span twice the radius: radius 1.5 with height 2 gives 3. Only the description
    // is raised; height_ keeps its value, so radius and height may be set in either order.
    desc.height = std::max(height_, 2.0f * radius_);
    desc.direction = direction_;
    return desc;
}

}  // namespace platform
