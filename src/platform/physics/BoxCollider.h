#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// An axis-aligned box in its object's space, `size` edge lengths around the centre.
class BoxCollider final : public Collider {
public:
    glm::vec3 Size() const { return size_; }
    // Every edge must be positive and finite; a bad size is logged and the old one kept.
    void SetSize(glm::vec3 size);
    ShapeDesc Shape() const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace platform
