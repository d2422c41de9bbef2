/*
 * Passes the pointer's ray to the physics world and repacks the result; a miss, or a hit with no
 * object, gives nullopt.
 */
#include "platform/input/PhysicsPointerRaycaster.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

std::optional<IPointerRaycaster::Hit> PhysicsPointerRaycaster::Raycast(const Ray& ray) {
    const auto hit = engine_.Global<PhysicsWorld>().Raycast(ray.origin, ray.direction);
    if (!hit || !hit->object) {
        return std::nullopt;
    }
    return Hit{hit->object, hit->point, hit->distance};
}

}  // namespace platform
