#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

// One point where two colliders touch, seen from the side receiving the call: the point lies
// on the other collider's surface and the normal points from the other collider toward this
// one. Separation is negative while the two overlap.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float separation = 0.0f;
};

// What OnContact receives when two solid colliders begin touching. The pointers are valid for
// the duration of the call only.
struct Contact {
    Collider* thisCollider = nullptr;
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body; none for a static collider
    SceneObject* object = nullptr;     // the other body's object, else the other collider's
    std::string tag;                   // that object's tag
    std::vector<ContactPoint> points;  // at least one
};

}  // namespace platform
