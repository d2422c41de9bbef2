#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace railguard {

// A two-layer bar: on a change one fill jumps to the new value and the other trails after it
// (the back one when the value falls, the front one when it rises).
class UIBar : public platform::Behaviour {
public:
    platform::Ref<platform::Image> frontFill;
    platform::Ref<platform::Image> backFill;
    float durationFill = 0.0f;  // seconds of the trailing fill
    float delayFill = 0.0f;     // seconds before it starts

    template <class V>
    void VisitFields(V& v) {
        v("frontFill", frontFill);
        v("backFill", backFill);
        v("durationFill", durationFill);
        v("delayFill", delayFill);
    }

    // Both fills at once, stopping any trailing fill. `max` must be positive.
    void Set(float current, float max);
    void Change(float current, float max);
    float CurrentValue() const { return currentValue_; }

private:
    void Trail(platform::Image* jumping, platform::Image* trailing, float fraction);

    float currentValue_ = 0.0f;
};

}  // namespace railguard
