#pragma once

#include <glm/vec2.hpp>

namespace platform {

class SceneObject;

// What a pointer handler is told. Positions are screen pixels, origin bottom left.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Movement since the last event this pointer sent.
    glm::vec2 delta{0.0f};
    // Set once the pointer has moved past the drag threshold since it went down.
    bool dragging = false;
    // What the pointer went down on (a UI element or a 3D collider's object); may be none.
    SceneObject* pressedObject = nullptr;
};

}  // namespace platform
