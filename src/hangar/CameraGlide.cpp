/*
 * Moves the camera by tweening the local position of its transform.
 */
#include "hangar/CameraGlide.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/vcam/VirtualCamera.h"

namespace railguard {

void GlideCamera(platform::VirtualCamera* camera, glm::vec3 localPosition, float duration,
                 platform::Ease ease) {
    if (!camera) {
        return;
    }
    platform::Transform& rig = camera->GetTransform();
    // This must come before the new tween is made, because it stops tweens by their target and
    // would otherwise take the new one too.
    camera->GetEngine().Global<platform::TweenManager>().Kill(rig);
    platform::TransformTweens::LocalMove(rig, localPosition, duration).SetEase(ease);
}

}  // namespace railguard
