/*
 * Holds a source's settings on the game side and passes playback commands to its voice, which the
 * audio system mixes, possibly on another thread. Clip, pitch, loop and position are written to
 * the voice at once under the system's voice mutex. Volume, distances, blend and output group stay
 * in the source until the system next works out its gain and pan. OnCreate ties the source to the
 * system, and until then Play only logs a warning.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include "platform/content/ComponentRegistry.h"

namespace platform {

static const ComponentRegistration<AudioSource> kRegistration("AudioSource");

namespace {
float Clamped(float value, float min, float max, float fallback) {
    return std::isfinite(value) ? std::clamp(value, min, max) : fallback;
}
}  // namespace

// Runs `f` on the voice and returns its result by value. `f` must not call another method that
// uses WithVoice, as the mutex is already held.
template <class F>
auto AudioSource::WithVoice(F&& f) const {
    // Before the source is created its voice is not shared with the mixing thread yet.
    if (!system_) {
        return f(*voice_);
    }
    std::lock_guard lock(system_->VoiceMutex());
    return f(*voice_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    WithVoice([this](AudioVoice& v) {
        v.playing = false;
        v.paused = false;
        v.position = 0.0;
        v.clip = clip_;
    });
}

void AudioSource::SetVolume(float volume) {
    // Not written to the voice: it is heard after the next gain refresh or Play.
    volume_ = Clamped(volume, 0.0f, 1.0f, 0.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamped(pitch, 0.0f, 3.0f, 1.0f);
    WithVoice([this](AudioVoice& v) { v.pitch = pitch_; });
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    WithVoice([this](AudioVoice& v) { v.loop = loop_; });
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Clamped(blend, 0.0f, 1.0f, 0.0f);
}

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    minDistance_ = Clamped(minDistance, 0.01f, 1e6f, 1.0f);
    // The maximum never ends up below the minimum: distances of 10 and 5 are kept as 10 and 10.
    // MixOf needs this order for its clamp.
    maxDistance_ = std::max(minDistance_, Clamped(maxDistance, 0.01f, 1e6f, 500.0f));
}

void AudioSource::SetOutputGroup(const AudioMixerGroup* group) {
    group_ = group;
}

void AudioSource::Play() {
    if (!system_ || !IsActiveAndEnabled()) {
        Log::Warning("An audio source on '{}' cannot play while it is switched off", GetSceneObject().Name());
        return;
    }
    if (!clip_) {
        return;
    }
    // Worked out before the lock is taken, since it reads only game-side state and the mixing
    // thread should not wait for it.
    const AudioSystem::SourceMix mix = system_->MixOf(*this);
    WithVoice([&](AudioVoice& v) {
        v.clip = clip_;
        v.position = 0.0;
        v.pitch = pitch_;
        v.loop = loop_;
        v.playing = true;
        v.paused = false;
        // Gain and pan are set here because the regular refresh comes only at the end of the
        // frame, and a device with its own thread may mix this voice before that.
        v.gain = mix.gain;
        v.pan = mix.pan;
        v.rampFromGain = true;
    });
}

void AudioSource::Stop() {
    WithVoice([](AudioVoice& v) {
        v.playing = false;
        v.paused = false;
        v.position = 0.0;
    });
}

void AudioSource::Pause() {
    // Pausing a stopped source leaves it unpaused, so a later Play or UnPause meets no stale flag.
    WithVoice([](AudioVoice& v) { v.paused = v.playing; });
}

void AudioSource::UnPause() {
    WithVoice([](AudioVoice& v) { v.paused = false; });
}

bool AudioSource::IsPlaying() const {
    return WithVoice([](const AudioVoice& v) { return v.playing && !v.paused; });
}

bool AudioSource::IsPaused() const {
    return WithVoice([](const AudioVoice& v) { return v.playing && v.paused; });
}

float AudioSource::Time() const {
    return WithVoice([](const AudioVoice& v) {
        // The position counts samples of the clip, so 22050 at a rate of 44100 reads as 0.5
        // seconds whatever the pitch.
        return v.clip ? static_cast<float>(v.position / v.clip->SampleRate()) : 0.0f;
    });
}

void AudioSource::SetTime(float seconds) {
    WithVoice([seconds](AudioVoice& v) {
        // An empty clip has no last sample, and subtracting 1 from its unsigned count would wrap
        // to a huge number.
        if (!v.clip || v.clip->SampleCount() == 0) {
            return;
        }
        const double last = static_cast<double>(v.clip->SampleCount() - 1);
        // Stops at the last sample: on a one-second clip at 44100 Hz, asking for 2 seconds gives
        // position 44099. Negative times give 0.
        v.position = std::isfinite(seconds)
                         ? std::clamp(seconds * static_cast<double>(v.clip->SampleRate()), 0.0, last)
                         : 0.0;
    });
}

float AudioSource::CurrentGain() const {
    return WithVoice([](const AudioVoice& v) { return v.gain; });
}

float AudioSource::CurrentPan() const {
    return WithVoice([](const AudioVoice& v) { return v.pan; });
}

void AudioSource::OnCreate() {
    // Must come before the setters below: registering shares the voice, and WithVoice locks only
    // once system_ is set.
    system_ = &GetEngine().Global<AudioSystem>();
    system_->Register(*this);
    // Authored values go through the setters, which clamp them and hand them to the voice.
    SetVolume(volume_);
    SetPitch(pitch_);
    SetLoop(loop_);
    SetSpatialBlend(spatialBlend_);
    SetDistances(minDistance_, maxDistance_);
    // A clip set from code before creation wins over the authored name; the same holds for the
    // group below.
    if (!clip_ && !clipName_.empty()) {
        SetClip(system_->Library().Get(clipName_));
    }
    if (!group_ && !outputName_.empty()) {
        if (const AudioMixerGroup* group = system_->Mixer().FindGroup(outputName_)) {
            SetOutputGroup(group);
        } else {
            Log::Error("Audio source on '{}': no mixer group '{}'", GetSceneObject().Name(), outputName_);
        }
    }
}

void AudioSource::OnEnable() {
    // The first play waits for OnStart, so a component added beside this one in the same
    // breath can still take play-on-start over.
    if (playOnStart_ && startedOnce_) {
        Play();
    }
}

void AudioSource::OnStart() {
    // From now on OnEnable does the playing, each time the source is switched on again.
    startedOnce_ = true;
    if (playOnStart_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (system_) {
        // The system keeps a plain pointer to the source, which would dangle if it stayed
        // registered. A source that was never created has no system to leave.
        system_->Unregister(*this);
    }
}

}  // namespace platform
