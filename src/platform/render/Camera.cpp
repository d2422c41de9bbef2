/*
 * Turns a camera's transform and lens fields into view and projection matrices, and uses them to
 * map points between screen pixels and world space. Enabled cameras sit in a list in the engine's
 * RenderRegistry, which the main-camera lookup searches in order. Both mappings read the size and
 * aspect from the engine's ScreenState at the time of the call.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Screen.h"

namespace platform {

static const ComponentRegistration<Camera> kRegistration("Camera");

// Widening stops short of a half turn, where the projection would break down.
constexpr float kMaxFieldOfView = 170.0f;

Camera* Camera::Main() {
    return Main(Engine::Current());
}

Camera* Camera::Main(Engine& engine) {
    const auto& cameras = engine.Global<RenderRegistry>().cameras.items;
    for (Camera* camera : cameras) {
        if (camera->GetSceneObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::vec3 eye = t.Position();
    // The engine's axes are left-handed (+x right, +y up, +z forward), so are the view's.
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    const float a = aspect > 0.0f ? aspect : 1.0f;
    float vertical = glm::radians(fieldOfView);
    if (minHorizontalFieldOfView > 0.0f) {
        // The horizontal floor becomes a vertical angle through tan(v/2) = tan(h/2) / a. A floor
        // of 60 degrees at aspect 0.5 needs about 98 degrees, which replaces a 60 degree field of
        // view.
        const float needed = 2.0f * std::atan(std::tan(glm::radians(minHorizontalFieldOfView) * 0.5f) / a);
        vertical = std::max(vertical, needed);
    }
    // The cap comes after the floor, so on an extremely narrow screen the floor gives way.
    return glm::perspectiveLH_NO(std::min(vertical, glm::radians(kMaxFieldOfView)), a, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPosition) const {
    const ScreenState& screen = GetEngine().Global<ScreenState>();
    const float w = static_cast<float>(std::max(screen.width, 1));
    const float h = static_cast<float>(std::max(screen.height, 1));
    const glm::vec2 ndc{screenPosition.x / w * 2.0f - 1.0f, screenPosition.y / h * 2.0f - 1.0f};
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix(screen.Aspect()) * ViewMatrix());
    // Depths -1 and 1 are the near and far planes of this projection's clip range, so the ray
    // starts on the near plane, not at the eye.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return Ray{glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const ScreenState& screen = GetEngine().Global<ScreenState>();
    const glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(screen.Aspect()) * eye;
    // A point level with the camera has w = 0 and maps to the screen centre instead of dividing by
    // zero. Behind the camera w is negative and x, y come out mirrored, so callers need to check
    // the sign of z.
    const glm::vec2 ndc = clip.w != 0.0f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(screen.width),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(screen.height), eye.z};
}

void Camera::OnEnable() {
    GetEngine().Global<RenderRegistry>().cameras.Add(this);
}
void Camera::OnDisable() {
    GetEngine().Global<RenderRegistry>().cameras.Remove(this);
}

}  // namespace platform
