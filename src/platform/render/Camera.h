#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Ray.h"

namespace platform {

// A perspective view of the scene from its object, looking along the object's forward axis.
// The main camera is the first switched-on camera tagged "MainCamera", else the first
// switched-on camera. Screen positions are pixels of the current Screen, origin bottom left.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    // On a screen too narrow to show this much across (degrees; 0: no such floor), the
    // vertical angle widens until it does, so a tall phone sees what a wide screen sees.
    float minHorizontalFieldOfView = 0.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color clearColor{0.66f, 0.78f, 0.90f, 1.0f};

    template <class V>
    void VisitFields(V& v) {
        v("fieldOfView", fieldOfView);
        v("minHorizontalFieldOfView", minHorizontalFieldOfView);
        v("nearClip", nearClip);
        v("farClip", farClip);
        v("clearColor", clearColor);
    }

    // None when no camera is switched on in the current engine.
    static Camera* Main();
    static Camera* Main(Engine& engine);

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    // The ray from the camera through a screen position.
    Ray ScreenPointToRay(glm::vec2 screenPosition) const;
    // x, y in screen pixels; z the distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
