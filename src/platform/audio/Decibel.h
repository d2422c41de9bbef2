#pragma once

namespace platform {

// Conversions between a 0..1 volume slider, linear gain and mixer levels in decibels.
namespace Decibel {

constexpr float kSilence = -80.0f;  // the mixer's floor: at or below it nothing is heard

// 20 * log10(v) with v clamped to [0.0001, 1]: full volume is 0 dB, 0 (or less) is -80 dB.
float FromVolume(float volume);
// The gain a mixer level gives: 10^(dB / 20), and 0 at or below the floor.
float ToGain(float decibels);

}  // namespace Decibel

}  // namespace platform
