/*
 * Keeps the registered sources and their voices, works out each source's gain and pan from the
 * game state, and mixes the voices into blocks for the output device. The game thread changes
 * sources and settings, and EndFrame copies the resulting gains to the voices before the device
 * gets its turn. mutex_ guards what Render reads: the voice list, the voices themselves and the
 * paused and muted flags. The source list, the listener and the listener volume are used without
 * it, on the game side only.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace platform {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), library_(kSampleRate), device_(std::make_unique<NullAudioDevice>()) {
    engine_.AddSystem(*this, SystemOrder::Audio);
}

AudioSystem::~AudioSystem() {
    engine_.RemoveSystem(*this);
    device_.reset();  // a sound card's thread stops before the voices go
}

void AudioSystem::SetContentFolder(const std::filesystem::path& folder) {
    library_.SetFolder(folder / "clips");
    mixer_.Load(folder / "Mixer.json");
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // The old device closes outside the lock: a sound card waits for its callback, which locks.
    std::unique_ptr<AudioDevice> old = std::move(device_);
    // No device means a NullAudioDevice, so device_ can be called without a null check.
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    old.reset();
}

void AudioSystem::SetListenerPaused(bool paused) {
    std::lock_guard lock(mutex_);
    listenerPaused_ = paused;
}

void AudioSystem::SetOutputMuted(bool muted) {
    std::lock_guard lock(mutex_);
    outputMuted_ = muted;
}

void AudioSystem::SetListenerVolume(float volume) {
    // Needs no lock, as Render never reads it: the volume reaches the voices as part of their
    // gain.
    listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    RefreshGains();
}

void AudioSystem::Register(AudioSource& source) {
    sources_.push_back(&source);
    // Only the voice list is locked, because Render walks it while the source list stays on the
    // game side. The shared pointer keeps the voice alive as long as it is listed.
    std::lock_guard lock(mutex_);
    voices_.push_back(source.voice_);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
    std::lock_guard lock(mutex_);
    std::erase(voices_, source.voice_);
}

void AudioSystem::SetListener(AudioListener* listener) {
    listener_ = listener;
}

void AudioSystem::ListenerGone(AudioListener& listener) {
    // A listener enabled later may already have replaced this one and must then stay. When the
    // current one goes, no earlier listener takes over until it is enabled again.
    if (listener_ == &listener) {
        listener_ = nullptr;
    }
}

AudioSystem::SourceMix AudioSystem::MixOf(const AudioSource& source) const {
    if (!source.IsActiveAndEnabled()) {
        return {0.0f, 0.0f};
    }
    float distanceGain = 1.0f;
    float side = 0.0f;
    if (source.spatialBlend_ > 0.0f) {
        if (AudioListener* listener = listener_.Get()) {
            const Transform& ear = listener->GetTransform();
            const glm::vec3 offset = source.GetTransform().Position() - ear.Position();
            const float distance = glm::length(offset);
            // With distances 2 and 50, a sound 8 away gets 2 / 8 = 0.25, one closer than 2 gets 1,
            // and one beyond 50 stays at 2 / 50 = 0.04.
            distanceGain =
                source.minDistance_ / std::clamp(distance, source.minDistance_, source.maxDistance_);
            // How far to the listener's right the sound comes from; a sound at the listener's
            // own place is heard in the middle.
            if (distance > 1e-4f) {
                side = glm::dot(offset / distance, ear.Right());
            }
        }
    }
    // Blends between flat and attenuated: at blend 0.5 and a distance gain of 0.25 this is 0.5 +
    // 0.5 * 0.25 = 0.625. Without a listener the distance gain is 1, so the blend changes nothing.
    const float spatial = 1.0f - source.spatialBlend_ + source.spatialBlend_ * distanceGain;
    return {source.volume_ * mixer_.GroupGain(source.group_) * listenerVolume_ * spatial,
            source.spatialBlend_ * side};
}

void AudioSystem::RefreshGains() {
    // Everything is worked out before locking, to hold up the mixing thread only for the copying.
    // The buffer is a member so that its memory is reused, and entry i belongs to source i.
    std::vector<SourceMix>& mixes = mixes_;
    mixes.clear();
    for (const AudioSource* source : sources_) {
        mixes.push_back(MixOf(*source));
    }
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        sources_[i]->voice_->gain = mixes[i].gain;
        sources_[i]->voice_->pan = mixes[i].pan;
    }
}

void AudioSystem::EndFrame() {
    // Comes first so that a device that moves on in EndFrame uses this frame's positions and
    // levels. The unscaled time keeps sound at real speed when game time is slowed or stopped.
    RefreshGains();
    device_->EndFrame(*this, engine_.GetTime().unscaledDeltaTime);
}

void AudioSystem::Render(float* out, int frames) {
    if (frames <= 0) {
        return;
    }
    const int samples = frames * kChannels;
    // Silence is written up front, so the paused and muted exits below still hand back a valid
    // block.
    std::fill(out, out + samples, 0.0f);
    std::lock_guard lock(mutex_);
    // A pause holds every voice where it is, whereas muting below moves them on by the block's
    // duration, so sounds keep their timing while unheard.
    if (listenerPaused_) {
        return;
    }
    if (outputMuted_) {
        for (const auto& voice : voices_) {
            VoiceMixer::Advance(*voice, static_cast<double>(frames) / kSampleRate);
        }
        return;
    }
    // The raw pointers are good only while the lock is held, so the list is built anew for each
    // block.
    mixList_.clear();
    for (const auto& voice : voices_) {
        mixList_.push_back(voice.get());
    }
    VoiceMixer::Mix(mixList_, out, frames, kSampleRate);
    for (int i = 0; i < samples; ++i) {
        // A soft knee instead of hard clipping when many loud voices add up.
        const float x = out[i];
        // Samples up to 0.8 pass unchanged, and louder ones bend towards 1 without exceeding it:
        // 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95. The curve meets the straight part with the
        // same slope, so there is no kink at 0.8.
        out[i] =
            std::abs(x) <= 0.8f ? x : std::copysign(0.8f + 0.2f * std::tanh((std::abs(x) - 0.8f) / 0.2f), x);
    }
}

void AudioSystem::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    if (listenerPaused_) {
        return;
    }
    for (const auto& voice : voices_) {
        VoiceMixer::Advance(*voice, seconds);
    }
}

bool AudioSystem::RenderToWav(const std::filesystem::path& file, float seconds) {
    // No frame end comes between the blocks, so gains and pans are brought up to date once and
    // hold for the whole recording.
    RefreshGains();
    const auto frames = static_cast<std::size_t>(std::clamp(seconds, 0.0f, 3600.0f) * kSampleRate);
    std::vector<float> mix(frames * kChannels);
    constexpr std::size_t kBlock = 1024;
    // The last block may be shorter: 2500 frames are rendered as 1024, 1024 and 452. Render takes
    // the lock anew for each block, so other threads can get in between.
    for (std::size_t done = 0; done < frames; done += kBlock) {
        Render(mix.data() + done * kChannels, static_cast<int>(std::min(kBlock, frames - done)));
    }
    return WavFile::Write(file, mix, kSampleRate, kChannels);
}

}  // namespace platform
