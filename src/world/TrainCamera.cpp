/*
 * Wraps the virtual camera on the same object and lets a camera mover drive its distance. OnCreate
 * looks up both components, and the mover's event is followed only while this component is
 * enabled. Without a virtual camera the setters do nothing and the offsets read as zero.
 */
#include "world/TrainCamera.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<TrainCamera> kRegistration("TrainCamera");
}

void TrainCamera::OnCreate() {
    vcam_ = GetComponent<platform::VirtualCamera>();
    cameraMover_ = GetComponent<TrainCameraMover>();
    // Starts switched off, so a caller has to activate the camera it wants.
    SetActive(false);
}

void TrainCamera::OnEnable() {
    if (TrainCameraMover* mover = cameraMover_.Get()) {
        mover->OnChangePosition.Subscribe(this, &TrainCamera::CameraMover_OnChangePosition);
        // Remembers the mover actually subscribed to, so that OnDisable unsubscribes from that
        // same one.
        subscribed_ = mover;
    }
}

void TrainCamera::OnDisable() {
    if (TrainCameraMover* mover = subscribed_.Get()) {
        mover->OnChangePosition.Unsubscribe(this, &TrainCamera::CameraMover_OnChangePosition);
    }
    subscribed_ = nullptr;
}

void TrainCamera::SetActive(bool value) {
    GetSceneObject().SetActive(value);
}

void TrainCamera::Follow(platform::Transform* target) {
    if (platform::VirtualCamera* cam = vcam_.Get()) {
        cam->Follow(target);
    }
}

void TrainCamera::LookAt(platform::Transform* target) {
    if (platform::VirtualCamera* cam = vcam_.Get()) {
        cam->LookAt(target);
    }
}

glm::vec3 TrainCamera::FollowOffset() const {
    const platform::VirtualCamera* cam = vcam_.Get();
    return cam ? cam->FollowOffset() : glm::vec3(0.0f);
}

void TrainCamera::SetFollowOffset(glm::vec3 offset) {
    if (platform::VirtualCamera* cam = vcam_.Get()) {
        cam->SetFollowOffset(offset);
    }
}

glm::vec3 TrainCamera::LookAtOffset() const {
    const platform::VirtualCamera* cam = vcam_.Get();
    return cam ? cam->LookAtOffset() : glm::vec3(0.0f);
}

void TrainCamera::SetLookAtOffset(glm::vec3 offset) {
    if (platform::VirtualCamera* cam = vcam_.Get()) {
        cam->SetLookAtOffset(offset);
    }
}

void TrainCamera::CameraMover_OnChangePosition(float z) {
    // Reads the whole offset and replaces only z, keeping the side and height: (1, 4, -8) with z =
    // -12 becomes (1, 4, -12).
    glm::vec3 offset = FollowOffset();
    offset.z = z;
    SetFollowOffset(offset);
}

}  // namespace railguard
