#pragma once

#include <span>

#include "platform/audio/AudioVoice.h"

namespace platform {

// Sums voices into a stereo output buffer (interleaved left, right), resampling each clip for
// its pitch and the output rate (linear interpolation) and placing it by its pan, and moves
// their positions on; a voice that is not looping stops at its clip's end.
namespace VoiceMixer {

struct ChannelGains {
    float left;
    float right;
};
// How loud a voice of gain 1 is in each channel at `pan`: both full in the centre, the far
// side falling to silence as the sound moves over, with constant power on the way.
ChannelGains PanGains(float pan);

// `out` holds `frames` pairs of samples.
void Mix(std::span<AudioVoice* const> voices, float* out, int frames, int outputRate);
// Moves a voice on by `seconds` of real time without mixing it.
void Advance(AudioVoice& voice, double seconds);

}  // namespace VoiceMixer

}  // namespace platform
