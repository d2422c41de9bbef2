/*
 * Answers the pointer dispatcher's scene rays from the physics world. Construction registers it
 * with the dispatcher and destruction withdraws it.
 */
#include "platform/physics/PhysicsPointerRaycaster.h"

#include "platform/core/Engine.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

PhysicsPointerRaycaster::PhysicsPointerRaycaster(Engine& engine) : engine_(engine) {
    // Made first, the dispatcher outlives this among the engine's globals.
    engine_.Global<PointerDispatcher>().SetSceneRaycaster(this);
}

PhysicsPointerRaycaster::~PhysicsPointerRaycaster() {
    PointerDispatcher* dispatcher = engine_.FindGlobal<PointerDispatcher>();
    // Clears the slot only while it still holds this object, so a raycaster set later stays
    // registered.
    if (dispatcher && dispatcher->SceneRaycaster() == this) {
        dispatcher->SetSceneRaycaster(nullptr);
    }
}

std::optional<IPointerRaycaster::Hit> PhysicsPointerRaycaster::Raycast(const Ray& ray) {
    // Leaving out the other arguments gives unlimited distance and skips triggers.
    const auto hit = engine_.Global<PhysicsWorld>().Raycast(ray.origin, ray.direction);
    if (!hit || !hit->object) {
        return std::nullopt;
    }
    return Hit{hit->object, hit->point, hit->distance};
}

}  // namespace platform
