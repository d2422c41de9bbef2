#pragma once

#include <glm/vec3.hpp>

#include "platform/content/EnumNames.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class Transform;

// How the follow offset is read.
enum class FollowBinding {
    World,        // a fixed offset in world axes
    TargetLocal,  // in the follow target's own axes, so the view turns with the target
};

// A camera rig: each frame after the updates it moves a camera to its follow target plus the
// follow offset and turns it toward its look-at target plus the look-at offset, easing both
// with damping. It drives `driven`, or the main camera when that is none. While its object is
// switched off it does nothing; when switched on again it jumps straight into place.
class VirtualCamera : public Behaviour {
public:
    Ref<Transform> driven;
    FollowBinding binding = FollowBinding::World;
    // Seconds to close 99% of the distance to the wanted place or aim; 0 jumps at once.
    float followDamping = 0.0f;
    float lookAtDamping = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("driven", driven);
        v("binding", binding);
        v("followDamping", followDamping);
        v("lookAtDamping", lookAtDamping);
        v("follow", follow_);
        v("lookAt", lookAt_);
        v("followOffset", followOffset_);
        v("lookAtOffset", lookAtOffset_);
    }

    void Follow(Transform* target) { follow_ = target; }
    Transform* FollowTarget() const { return follow_.Get(); }
    void LookAt(Transform* target) { lookAt_ = target; }
    Transform* LookAtTarget() const { return lookAt_.Get(); }

    glm::vec3 FollowOffset() const { return followOffset_; }
    void SetFollowOffset(glm::vec3 offset) { followOffset_ = offset; }
    glm::vec3 LookAtOffset() const { return lookAtOffset_; }
    void SetLookAtOffset(glm::vec3 offset) { lookAtOffset_ = offset; }

    // Where the camera goes without damping; its own position when it has no follow target.
    glm::vec3 WantedPosition(const Transform& camera) const;

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    Transform* Driven() const;

    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    glm::vec3 followOffset_{0.0f, 5.0f, -10.0f};
    glm::vec3 lookAtOffset_{0.0f};
    bool snap_ = true;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::FollowBinding> {
    static constexpr std::array<std::string_view, 2> names{"World", "TargetLocal"};
};
