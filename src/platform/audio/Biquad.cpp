/*
 * Turns a filter type, cutoff and q into the five coefficients that Process applies to each
 * sample. Set leaves the stored input and output history alone, so the cutoff can move between
 * samples without the filter starting afresh.
 */
#include "platform/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

void Biquad::Set(SoundRecipe::FilterType type, float cutoff, float q, int sampleRate) {
    // Cookbook coefficients; the cutoff stays below Nyquist so the filter remains stable.
    const float nyquist = 0.5f * static_cast<float>(sampleRate);
    // At 44100 Hz the upper limit is 22050 x 0.95 = 20947.5 Hz.
    const float f = std::clamp(cutoff, 10.0f, nyquist * 0.95f);
    const float w = 2.0f * std::numbers::pi_v<float> * f / static_cast<float>(sampleRate);
    const float cosw = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * std::max(q, 0.1f));
    const float a0 = 1.0f + alpha;
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f;
    switch (type) {
        case SoundRecipe::FilterType::None:
            b0_ = 1.0f;
            b1_ = b2_ = a1_ = a2_ = 0.0f;
            return;
        case SoundRecipe::FilterType::Lowpass:
            b1 = 1.0f - cosw;
            b0 = b2 = b1 / 2.0f;
            break;
        case SoundRecipe::FilterType::Highpass:
            b1 = -(1.0f + cosw);
            b0 = b2 = (1.0f + cosw) / 2.0f;
            break;
        case SoundRecipe::FilterType::Bandpass:
            b0 = alpha;
            b1 = 0.0f;
            b2 = -alpha;
            break;
    }
    // Dividing by a0 makes the factor on the output itself 1, so Process needs no division per
    // sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0f * cosw / a0;
    a2_ = (1.0f - alpha) / a0;
}

}  // namespace platform
