#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A capsule around the centre along one local axis; `height` runs from cap tip to cap tip
// and is never less than twice the radius.
class CapsuleCollider final : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    template <class V>
    void VisitFields(V& v) {
        VisitColliderFields(v);
        v("radius", radius_);
        v("height", height_);
        v("direction", direction_);
    }

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int axis);
    ShapeDesc Shape() const override;
    // An authored radius or height that is not positive and finite, or a direction that is no
    // axis, is logged and replaced by its default.
    void OnEnable() override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = Y;
};

}  // namespace platform
