#pragma once

#include <span>

#include "platform/audio/AudioVoice.h"

namespace platform {

// Sums voices into an output buffer, resampling each clip for its pitch and the output rate
// (linear interpolation), and moves their positions on; a voice that is not looping stops at
// its clip's end. With no output buffer the positions move on exactly as if mixed.
namespace VoiceMixer {

void Mix(std::span<AudioVoice* const> voices, float* out, int frames, int outputRate);
// Moves a voice on by `seconds` of real time without mixing it.
void Advance(AudioVoice& voice, double seconds);

}  // namespace VoiceMixer

}  // namespace platform
