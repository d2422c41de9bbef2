/*
 * Eases a camera toward a follow position and a look-at direction in late update. Position is
 * settled first and the aim is computed from the new position, so the order of the two steps
 * matters. The snap_ flag, set on enable, replaces both eased shares with 1 for one update.
 */
#include "platform/vcam/VirtualCamera.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Math3D.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace platform {

static const ComponentRegistration<VirtualCamera> kRegistration("VirtualCamera");

namespace {

// Share of the remaining gap to close this frame, so that `damping` seconds close 99% of it.
float Catch(float damping, float dt) {
    if (damping <= 0.0f) {
        return 1.0f;
    }
    // Exponential decay makes the result independent of frame rate: with damping 1, a step of 0.5
    // closes 90%, and a second closes 90% of the rest, reaching 99%.
    return 1.0f - std::exp(-std::log(100.0f) * dt / damping);
}

}  // namespace

Transform* VirtualCamera::Driven() const {
    if (Transform* t = driven.Get()) {
        return t;
    }
    Camera* main = Camera::Main(GetEngine());
    return main ? &main->GetTransform() : nullptr;
}

glm::vec3 VirtualCamera::WantedPosition(const Transform& camera) const {
    const Transform* target = follow_.Get();
    if (!target) {
        return camera.Position();
    }
    const glm::vec3 offset =
        binding == FollowBinding::TargetLocal ? target->Rotation() * followOffset_ : followOffset_;
    return target->Position() + offset;
}

void VirtualCamera::OnEnable() {
    snap_ = true;
}

void VirtualCamera::OnLateUpdate() {
    Transform* camera = Driven();
    if (!camera) {
        return;
    }
    const float dt = Time::DeltaTime();
    const glm::vec3 wanted = WantedPosition(*camera);
    const float move = snap_ ? 1.0f : Catch(followDamping, dt);
    camera->SetPosition(glm::mix(camera->Position(), wanted, move));

    if (const Transform* target = lookAt_.Get()) {
        const glm::vec3 toward = target->Position() + lookAtOffset_ - camera->Position();
        // A target at the camera's own position gives no direction to look in, so the rotation is
        // left as it is.
        if (glm::dot(toward, toward) > 1e-10f) {
            const glm::quat aim = Math3D::LookRotation(toward);
            const float turn = snap_ ? 1.0f : Catch(lookAtDamping, dt);
            camera->SetRotation(Math3D::Slerp(camera->Rotation(), aim, turn));
        }
    }
    // Reached only when a camera was found, so the jump stays pending until there is one to move.
    snap_ = false;
}

}  // namespace platform
