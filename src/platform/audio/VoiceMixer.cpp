#include "platform/audio/VoiceMixer.h"

#include <cmath>

namespace platform::VoiceMixer {

namespace {

// Moves `position` on by `step` clip samples; false when a one-shot voice ran off its end.
bool Move(AudioVoice& voice, double step) {
    const double length = static_cast<double>(voice.clip->SampleCount());
    voice.position += step;
    if (voice.position < length) {
        return true;
    }
    if (voice.loop) {
        voice.position = std::fmod(voice.position, length);
        return true;
    }
    voice.playing = false;
    voice.position = 0.0;
    return false;
}

void MixOne(AudioVoice& voice, float* out, int frames, int outputRate) {
    const AudioClip& clip = *voice.clip;
    const double step = static_cast<double>(voice.pitch) * clip.SampleRate() / outputRate;
    if (voice.rampFromGain) {
        voice.appliedGain = voice.gain;
        voice.rampFromGain = false;
    }
    const float from = voice.appliedGain;
    const float to = voice.gain;
    voice.appliedGain = to;
    if (!out) {
        Move(voice, step * frames);
        return;
    }
    const float* samples = clip.Samples().data();
    const std::size_t count = clip.SampleCount();
    const float slope = (to - from) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        const auto index = static_cast<std::size_t>(voice.position);
        const float frac = static_cast<float>(voice.position - static_cast<double>(index));
        const float a = samples[index];
        const float b = index + 1 < count ? samples[index + 1] : (voice.loop ? samples[0] : 0.0f);
        out[i] += (a + (b - a) * frac) * (from + slope * static_cast<float>(i));
        if (!Move(voice, step)) {
            return;
        }
    }
}

}  // namespace

void Mix(std::span<AudioVoice* const> voices, float* out, int frames, int outputRate) {
    if (frames <= 0 || outputRate <= 0) {
        return;
    }
    for (AudioVoice* voice : voices) {
        if (voice->Audible() && voice->pitch > 0.0f) {
            MixOne(*voice, out, frames, outputRate);
        }
    }
}

void Advance(AudioVoice& voice, double seconds) {
    if (!voice.Audible() || voice.pitch <= 0.0f || !(seconds > 0.0)) {
        return;
    }
    voice.rampFromGain = false;
    voice.appliedGain = voice.gain;
    Move(voice, seconds * voice.pitch * voice.clip->SampleRate());
}

}  // namespace platform::VoiceMixer
