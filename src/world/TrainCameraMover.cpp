/*
 * Integrates drag velocity into a clamped place between two points, damps that velocity, then
 * raises the negated position.
 */
#include "world/TrainCameraMover.h"

#include <algorithm>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<TrainCameraMover> kRegistration("TrainCameraMover");
}

void TrainCameraMover::Init(float start, float end) {
    startPoint = start;
    endPoint = end;
}

void TrainCameraMover::OnLateUpdate() {
    const float dt = platform::Time::DeltaTime();
    currentValue01 += deltaX_ * speed * dt;
    deltaX_ -= deltaX_ * inertiaDamping * dt;
    currentValue01 = std::clamp(currentValue01, 0.0f, 1.0f);
    if (OnChangePosition.HasSubscribers()) {
        // With startPoint 2, endPoint 10 and currentValue01 0.25, the point is 4 and listeners
        // receive -4.
        OnChangePosition.Raise(-(startPoint + (endPoint - startPoint) * currentValue01));
    }
}

}  // namespace railguard
