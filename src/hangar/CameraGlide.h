#pragma once

#include <glm/vec3.hpp>

#include "platform/tween/Ease.h"

namespace platform {
class VirtualCamera;
}

namespace railguard {

// Glides the hangar's camera rig to a local position, cutting short a glide still under way
// so two glides never fight over the rig. No camera, no glide.
void GlideCamera(platform::VirtualCamera* camera, glm::vec3 localPosition, float duration,
                 platform::Ease ease);

}  // namespace railguard
