#pragma once

#include "platform/audio/SoundRecipe.h"

namespace platform {

// A second-order filter section (lowpass, highpass or bandpass) whose cutoff may change
// while it runs, for the sweeps of synthesised sounds.
class Biquad {
public:
    void Set(SoundRecipe::FilterType type, float cutoff, float q, int sampleRate);
    float Process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
    float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

}  // namespace platform
