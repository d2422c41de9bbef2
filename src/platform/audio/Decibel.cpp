#include "platform/audio/Decibel.h"

#include <algorithm>
#include <cmath>

namespace platform::Decibel {

float FromVolume(float volume) {
    if (!(volume > 0.0001f)) {
        return kSilence;  // also NaN
    }
    return 20.0f * std::log10(std::min(volume, 1.0f));
}

float ToGain(float decibels) {
    if (!(decibels > kSilence)) {
        return 0.0f;
    }
    // Mixer levels above 0 dB boost; past +20 dB it is a content mistake, not a wish.
    return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

}  // namespace platform::Decibel
