/*
 * Keeps a box collider's edge lengths usable and describes them as a shape for the physics world.
 * Size is checked in two places: a bad value found on enabling is replaced by a unit cube, while
 * SetSize refuses it and keeps the old one.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

const ComponentRegistration<BoxCollider> kRegistration("BoxCollider");

bool Usable(glm::vec3 size) {
    for (int i = 0; i < 3; ++i) {
        // Written as a negated comparison so that NaN, which is not greater than anything, fails
        // too.
        if (!(size[i] > 0.0f) || !std::isfinite(size[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

void BoxCollider::OnEnable() {
    if (!Usable(size_)) {
        Log::Error(
            "BoxCollider of '{}': authored size ({}, {}, {}) needs positive finite edges; using (1, 1, 1)",
            GetSceneObject().Name(), size_.x, size_.y, size_.z);
        size_ = glm::vec3(1.0f);
    }
    // Runs after the repair, so the base class starts out with a usable size.
    Collider::OnEnable();
}

void BoxCollider::SetSize(glm::vec3 size) {
    for (int i = 0; i < 3; ++i) {
        if (!(size[i] > 0.0f) || !std::isfinite(size[i])) {
            Log::Error(
                "BoxCollider of '{}': size ({}, {}, {}) needs positive finite edges; kept ({}, {}, {})",
                GetSceneObject().Name(), size.x, size.y, size.z, size_.x, size_.y, size_.z);
            return;
        }
    }
    size_ = size;
    ShapeChanged();
}

Collider::ShapeDesc BoxCollider::Shape() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Box;
    desc.size = size_;
    return desc;
}

}  // namespace platform
