#pragma once

#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

namespace platform {

class Transform;

// Tweens of a transform, made on its engine's TweenManager with the transform as target.
namespace TransformTweens {

// World position's Y to `y`.
Tween& MoveY(Transform& transform, float y, float duration);
Tween& LocalMove(Transform& transform, glm::vec3 to, float duration);
// Local scale's Y to `y`.
Tween& ScaleY(Transform& transform, float y, float duration);
// Throws the local position toward `punch` and lets it spring back (see PunchCurve).
Tween& PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);

}  // namespace TransformTweens

}  // namespace platform
