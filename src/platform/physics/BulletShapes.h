#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

// Bullet shapes for collider descriptions (internal to platform/physics).
namespace platform::BulletShapes {

// The shape of `desc` with the object's scale (absolute values) baked in.
std::unique_ptr<btConvexShape> Make(const Collider::ShapeDesc& desc, glm::vec3 scale);

}  // namespace platform::BulletShapes
