/*
 * Adds each voice into the output while stepping a fractional read position through its clip. Mix
 * picks the voices that can sound and MixOne interpolates their samples, ramping from the gains of
 * the previous buffer to the current target. Advance moves a voice by time alone and leaves its
 * gains as if it had been mixed. Both step through Move, which wraps loops and stops one-shots.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
        // fmod also copes with a step longer than the clip and keeps the fraction: length 100,
        // position 98 and step 5 give 3.
        voice.position = std::fmod(voice.position, length);
        return true;
    }
    voice.playing = false;
    voice.position = 0.0;
    return false;
}

ChannelGains Target(const AudioVoice& voice) {
    const ChannelGains pan = PanGains(voice.pan);
    return {voice.gain * pan.left, voice.gain * pan.right};
}

void MixOne(AudioVoice& voice, float* out, int frames, int outputRate) {
    const AudioClip& clip = *voice.clip;
    const double step = static_cast<double>(voice.pitch) * clip.SampleRate() / outputRate;
    const ChannelGains to = Target(voice);
    // With the flag set the voice takes its target gains at once, so this buffer plays level;
    // later ones ramp.
    if (voice.rampFromGain) {
        voice.appliedLeft = to.left;
        voice.appliedRight = to.right;
        voice.rampFromGain = false;
    }
    const ChannelGains from{voice.appliedLeft, voice.appliedRight};
    voice.appliedLeft = to.left;
    voice.appliedRight = to.right;
    const float* samples = clip.Samples().data();
    const std::size_t count = clip.SampleCount();
    // Dividing by frames leaves the last sample one step short, and the next buffer starts on the
    // target: 0 to 1 over 4 frames gives 0, 0.25, 0.5, 0.75.
    const float slopeLeft = (to.left - from.left) / static_cast<float>(frames);
    const float slopeRight = (to.right - from.right) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        const auto index = static_cast<std::size_t>(voice.position);
        const float frac = static_cast<float>(voice.position - static_cast<double>(index));
        const float a = samples[index];
        const float b = index + 1 < count ? samples[index + 1] : (voice.loop ? samples[0] : 0.0f);
        const float sample = a + (b - a) * frac;
        const auto t = static_cast<float>(i);
        out[2 * i] += sample * (from.left + slopeLeft * t);
        out[2 * i + 1] += sample * (from.right + slopeRight * t);
        if (!Move(voice, step)) {
            return;
        }
    }
}

}  // namespace

ChannelGains PanGains(float pan) {
    const float clamped = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // Constant power (cos, sin) lifted by sqrt(2) so that the centre is at full gain in both
    // channels: a flat sound plays as it would in mono.
    const float angle = (clamped + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    // The cap holds the nearer side at full gain: pan 0.5 gives about 0.54 left, while the right
    // would be 1.31 and becomes 1.
    return {std::min(1.0f, std::numbers::sqrt2_v<float> * std::cos(angle)),
            std::min(1.0f, std::numbers::sqrt2_v<float> * std::sin(angle))};
}

void Mix(std::span<AudioVoice* const> voices, float* out, int frames, int outputRate) {
    // Both counts are divisors in MixOne.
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
    // Written as a negated test so that a NaN time is turned away too.
    if (!voice.Audible() || voice.pitch <= 0.0f || !(seconds > 0.0)) {
        return;
    }
    const ChannelGains target = Target(voice);
    voice.rampFromGain = false;
    voice.appliedLeft = target.left;
    voice.appliedRight = target.right;
    Move(voice, seconds * voice.pitch * voice.clip->SampleRate());
}

}  // namespace platform::VoiceMixer
