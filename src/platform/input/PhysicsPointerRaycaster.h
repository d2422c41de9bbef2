#pragma once

#include "platform/input/IPointerRaycaster.h"

namespace platform {

class Engine;

// Pointer rays against the physics world's solid colliders on the default ray-cast layers:
// the 3D half of pointer events in the game.
class PhysicsPointerRaycaster final : public IPointerRaycaster {
public:
    explicit PhysicsPointerRaycaster(Engine& engine) : engine_(engine) {}
    std::optional<Hit> Raycast(const Ray& ray) override;

private:
    Engine& engine_;
};

}  // namespace platform
