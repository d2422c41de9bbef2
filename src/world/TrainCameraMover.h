#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace railguard {

// Slides the battle view along the player's train: integrates the horizontal drag velocity
// into a place between two points, with inertia that decays once the drag stops, and
// reports the follow offset z for that place every frame.
class TrainCameraMover : public platform::Behaviour {
public:
    float speed = 0.0f;           // fractions of the range per second per pixel of drag per frame
    float inertiaDamping = 0.0f;  // per second
    float startPoint = 0.0f;
    float endPoint = 0.0f;
    float currentValue01 = 0.0f;

    platform::Event<float> OnChangePosition;

    template <class V>
    void VisitFields(V& v) {
        v("speed", speed);
        v("inertiaDamping", inertiaDamping);
        v("currentValue01", currentValue01);
    }

    void Init(float start, float end);
    // Pixels per frame.
    float DeltaX() const { return deltaX_; }
    void SetDeltaX(float value) { deltaX_ = value; }

    void OnLateUpdate() override;

private:
    float deltaX_ = 0.0f;
};

}  // namespace railguard
