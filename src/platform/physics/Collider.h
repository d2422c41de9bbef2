#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;

// Base of the collision shapes. A collider belongs to the nearest Rigidbody on its object or
// its parents; without one it is static and follows its transform when that moves. A trigger
// collider reports entries (OnTriggerEnter) instead of touching solidly. Switching the
// collider or its object off takes it out of the world.
class Collider : public Behaviour {
public:
    enum class ShapeKind { Box, Sphere, Capsule };
    // The shape in the collider's own space before its object's scale is applied.
    struct ShapeDesc {
        ShapeKind kind = ShapeKind::Box;
        glm::vec3 size{1.0f};  // box edges
        float radius = 0.5f;   // sphere and capsule
        float height = 2.0f;   // capsule, end to end
        int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
    };

    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center);
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    // The body this collider moves with; none while it is static or out of the world.
    Rigidbody* AttachedRigidbody() const { return attachedBody_; }

    virtual ShapeDesc Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call this when their size changes so the world rebuilds the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class BulletWorld;

    glm::vec3 center_{0.0f};
    bool isTrigger_ = false;
    bool shapeDirty_ = false;
    Rigidbody* attachedBody_ = nullptr;
    void* entry_ = nullptr;  // the world's record of this collider while registered
};

}  // namespace platform
