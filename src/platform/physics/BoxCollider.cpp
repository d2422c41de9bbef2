#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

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
