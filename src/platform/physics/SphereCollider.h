#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A sphere around the centre; the largest axis of the object's scale scales the radius.
class SphereCollider final : public Collider {
public:
    template <class V>
    void VisitFields(V& v) {
        VisitColliderFields(v);
        v("radius", radius_);
    }

    float Radius() const { return radius_; }
    // Must be positive and finite; a bad radius is logged and the old one kept.
    void SetRadius(float radius);
    ShapeDesc Shape() const override;
    // An authored radius that is not positive and finite is logged and replaced by 0.5.
    void OnEnable() override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
