#pragma once

#include "platform/input/IPointerRaycaster.h"

namespace platform {

class Engine;

// Pointer rays against the physics world's solid colliders on the default ray-cast layers:
// the 3D half of pointer events in the game. Engine-scoped
// (Engine::Global<PhysicsPointerRaycaster>()); once made it answers the pointer dispatcher's
// scene questions, until it ends with the engine.
class PhysicsPointerRaycaster final : public IPointerRaycaster {
public:
    explicit PhysicsPointerRaycaster(Engine& engine);
    ~PhysicsPointerRaycaster() override;
    PhysicsPointerRaycaster(const PhysicsPointerRaycaster&) = delete;
    PhysicsPointerRaycaster& operator=(const PhysicsPointerRaycaster&) = delete;

    std::optional<Hit> Raycast(const Ray& ray) override;

private:
    Engine& engine_;
};

}  // namespace platform
