/*
 * Turns a collider description and a scale into one convex Bullet shape centred on its own origin.
 * The collider's centre offset is not applied here; the caller puts it into the child's transform.
 */
#include "platform/physics/BulletShapes.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"

namespace platform::BulletShapes {

using BulletMath::ToBt;

std::unique_ptr<btConvexShape> Make(const Collider::ShapeDesc& desc, glm::vec3 scale) {
    scale = glm::abs(scale);
    switch (desc.kind) {
        case Collider::ShapeKind::Box: {
            // Bullet takes half edges: size (2, 1, 0.1) at scale 1 gives (1, 0.5, 0.05), and with
            // it a margin of 0.01.
            const glm::vec3 half = desc.size * scale * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet rounds box corners by the margin; keep it well inside thin boxes.
            box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case Collider::ShapeKind::Sphere:
            // A sphere cannot stretch, so the largest axis wins.
            return std::make_unique<btSphereShape>(desc.radius * std::max({scale.x, scale.y, scale.z}));
        case Collider::ShapeKind::Capsule: {
            const int axis = desc.direction;
            const float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            const float radius = desc.radius * radial;
            // Bullet wants the length between the cap centres: height 2 and radius 0.5 give 1. A
            // height below the diameter gives 0, which leaves a sphere.
            const float cylinder = std::max(0.0f, desc.height * scale[axis] - 2.0f * radius);
            if (axis == 0) {
                return std::make_unique<btCapsuleShapeX>(radius, cylinder);
            }
            if (axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            }
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
    }
    return std::make_unique<btSphereShape>(desc.radius);
}

}  // namespace platform::BulletShapes
