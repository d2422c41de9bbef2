/*
 * Builds tweens that move, scale or punch a transform. Each function finds the TweenManager
 * through the transform's engine, gives To a way to read and write the value, and leaves the
 * transform set as the tween's target. The setters hold a bare pointer, so the target matters: the
 * tween ends before writing once the transform is destroyed.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/tween/PunchCurve.h"
#include "platform/tween/TweenManager.h"

namespace platform::TransformTweens {

namespace {
// The punch as a named function object: a restarted punch tween assigns it in place.
struct PunchPath {
    PunchCurve curve;
    glm::vec3 operator()(const glm::vec3& start, float t) const { return start + curve.Offset(t); }
};

TweenManager& Tweens(Transform& transform) {
    return transform.GetEngine().Global<TweenManager>();
}
}  // namespace

Tween& MoveY(Transform& transform, float y, float duration) {
    Transform* t = &transform;
    return Tweens(transform)
        .To<float>([t] { return t->Position().y; },
                   [t](float value) {
                       // Read afresh at each step, so that x and z set by other code during the
                       // tween are kept.
                       glm::vec3 p = t->Position();
                       p.y = value;
                       t->SetPosition(p);
                   },
                   y, duration)
        .SetTarget(transform);
}

Tween& LocalMove(Transform& transform, glm::vec3 to, float duration) {
    // This overload of To sets the target itself.
    return Tweens(transform).To(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to,
                                duration);
}

Tween& ScaleY(Transform& transform, float y, float duration) {
    Transform* t = &transform;
    return Tweens(transform)
        .To<float>([t] { return t->LocalScale().y; },
                   [t](float value) {
                       glm::vec3 s = t->LocalScale();
                       s.y = value;
                       t->SetLocalScale(s);
                   },
                   y, duration)
        .SetTarget(transform);
}

Tween& PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    // Captures of one pointer fit in the function objects themselves: recoil punches every
    // salvo, so they should not allocate.
    Transform* t = &transform;
    // To needs an end value, but a tweener with a curve does not write it, so the current position
    // only fills the place.
    auto& tween = Tweens(transform).To<glm::vec3>([t] { return t->LocalPosition(); },
                                                  [t](glm::vec3 value) { t->SetLocalPosition(value); },
                                                  transform.LocalPosition(), duration);
    // SetTarget returns a plain Tween&, which has no SetCurve, so the calls are not chained.
    tween.SetTarget(transform);
    tween.SetCurve(PunchPath{PunchCurve(punch, duration, vibrato, elasticity)});
    return tween;
}

}  // namespace platform::TransformTweens
