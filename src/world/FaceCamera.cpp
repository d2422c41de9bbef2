#include "world/FaceCamera.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace railguard {

static const platform::ComponentRegistration<FaceCamera> kRegistration("FaceCamera");

void FaceCamera::OnLateUpdate() {
    const platform::Camera* camera = platform::Camera::Main(GetEngine());
    if (!camera) {
        return;
    }
    platform::Transform& transform = GetTransform();
    // With the camera's own turn the camera looks along the object's forward axis, which is
    // the way its text and bars are made to be read.
    transform.SetRotation(camera->GetTransform().Rotation());
    if (nearDistance <= 0.0f) {
        return;
    }
    if (!fullScale_) {
        fullScale_ = transform.LocalScale();
    }
    const float distance = glm::length(transform.Position() - camera->GetTransform().Position());
    const float factor = std::clamp(distance / nearDistance, std::clamp(smallestScale, 0.0f, 1.0f), 1.0f);
    transform.SetLocalScale(*fullScale_ * factor);
}

}  // namespace railguard
