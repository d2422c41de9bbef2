#pragma once

#include <glm/vec2.hpp>

namespace platform {

class SceneObject;

// Finds the top-most user-interface element under a screen position; such an element takes
// the pointer before anything in the 3D scene behind it.
class IUiRaycaster {
public:
    virtual ~IUiRaycaster() = default;
    // None when no element is there.
    virtual SceneObject* TopElementAt(glm::vec2 screenPosition) = 0;
};

}  // namespace platform
