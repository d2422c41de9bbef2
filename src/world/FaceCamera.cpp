#include "world/FaceCamera.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace railguard {

static const platform::ComponentRegistration<FaceCamera> kRegistration("FaceCamera");

void FaceCamera::OnLateUpdate() {
    if (const platform::Camera* camera = platform::Camera::Main(GetEngine())) {
        // With the camera's own turn the camera looks along the object's forward axis, which is
        // the way its text and bars are made to be read.
        GetTransform().SetRotation(camera->GetTransform().Rotation());
    }
}

}  // namespace railguard
