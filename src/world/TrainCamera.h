#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vcam/VirtualCamera.h"
#include "world/TrainCameraMover.h"

namespace railguard {

// The battle's camera rig: follows the player's train, looks at whichever train the battle
// points it to, and takes the z of its follow offset from the mover on its object, so a drag
// slides the view along the train. The rig starts switched off; the battle switches it on.
class TrainCamera : public platform::Behaviour {
public:
    template <class V>
    void VisitFields(V&) {}

    // Switches this whole object, the virtual camera and the mover with it.
    void SetActive(bool value);
    void Follow(platform::Transform* target);
    void LookAt(platform::Transform* target);
    glm::vec3 FollowOffset() const;
    void SetFollowOffset(glm::vec3 offset);
    glm::vec3 LookAtOffset() const;
    void SetLookAtOffset(glm::vec3 offset);
    // None when the object has no mover.
    TrainCameraMover* CameraMover() const { return cameraMover_.Get(); }
    platform::VirtualCamera* VirtualCamera() const { return vcam_.Get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CameraMover_OnChangePosition(float z);

    platform::Ref<platform::VirtualCamera> vcam_;
    platform::Ref<TrainCameraMover> cameraMover_;
    // The mover heard while enabled, kept to leave it even after the field changed.
    platform::Ref<TrainCameraMover> subscribed_;
};

}  // namespace railguard
