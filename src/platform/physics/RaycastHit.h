#pragma once

#include <glm/glm.hpp>

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

// The nearest collider a ray struck. Pointers are valid until the world next changes.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // none for a static collider
    SceneObject* object = nullptr;   // the collider's object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace platform
