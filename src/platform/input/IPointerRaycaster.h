#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/render/Ray.h"

namespace platform {

class SceneObject;

// Finds the 3D thing a pointer ray hits first (the physics world's colliders in the game).
class IPointerRaycaster {
public:
    struct Hit {
        SceneObject* object = nullptr;
        glm::vec3 point{0.0f};
        float distance = 0.0f;
    };

    virtual ~IPointerRaycaster() = default;
    virtual std::optional<Hit> Raycast(const Ray& ray) = 0;
};

}  // namespace platform
