#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/LineRenderer.h"

namespace railguard {

// The railgun's aiming laser: a line along the barrel for the length of the gun's range that
// pulses while the shot charges. Only the line's start colour is touched.
class RailgunLine : public platform::Behaviour {
public:
    // Drawn in its own space along its forward axis.
    platform::Ref<platform::LineRenderer> laser;
    // The start colour at full strength.
    platform::Color startColor{1.0f};
    // Fade ramps in one pulse: 1 fades in once, 4 goes in, out, in, out.
    float blinkCount = 1.0f;

    template <class V>
    void VisitFields(V& v) {
        v("laser", laser);
        v("startColor", startColor);
        v("blinkCount", blinkCount);
    }

    void Show(float range);
    void Hide();
    // One pulse over `duration` seconds, for the caller to wait on; it ends early, leaving the
    // colour as it was, once the line is gone.
    static platform::Routine LaserRoutin(platform::Ref<RailgunLine> line, float duration);
};

}  // namespace railguard
