#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// An axis-aligned box in its object's space, `size` edge lengths around the centre.
class BoxCollider final : public Collider {
public:
    template <class V>
    void VisitFields(V& v) {
        VisitColliderFields(v);
        v("size", size_);
    }

    glm::vec3 Size() const { return size_; }
    // Every edge must be positive and finite; a bad size is logged and the old one kept.
    void SetSize(glm::vec3 size);
    ShapeDesc Shape() const override;
    // An authored size that is not positive and finite is logged and replaced by 1 x 1 x 1.
    void OnEnable() override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace platform
