#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace platform {

// Turns a recipe into mono samples: every note of every layer through its oscillators,
// envelope, filter and drive; then the echo, the gain and the peak level. The same recipe
// always gives the same samples (noise is seeded from the sound's name).
namespace SoundSynth {

std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);
// How many samples Render gives, known without rendering.
std::size_t SampleCount(const SoundRecipe& recipe, int sampleRate);

}  // namespace SoundSynth

}  // namespace platform
