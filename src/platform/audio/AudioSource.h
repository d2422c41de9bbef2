#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSystem;

// Plays a clip at the position of its object: volume, pitch (resampled), loop, a flat or
// positional mix (spatial blend, attenuated with distance to the listener) and the mixer
// group it feeds. Playing state and position are live: a one-shot clip stops by itself at
// its end. Switching the source off stops it; with play-on-start it plays when it first
// starts and whenever it is switched on again.
class AudioSource final : public Behaviour {
public:
    // Authored: the clip and the mixer group by name, resolved when the source is created.
    template <class V>
    void VisitFields(V& v) {
        v("clip", clipName_);
        v("output", outputName_);
        v("volume", volume_);
        v("pitch", pitch_);
        v("loop", loop_);
        v("playOnStart", playOnStart_);
        v("spatialBlend", spatialBlend_);
        v("minDistance", minDistance_);
        v("maxDistance", maxDistance_);
    }

    // The clip and mixer group the content names (looked up when the source is created).
    const std::string& ClipName() const { return clipName_; }
    const std::string& OutputName() const { return outputName_; }

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // Seconds of the clip; 0 without one.
    float ClipLength() const { return clip_ ? clip_->Length() : 0.0f; }

    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to [0, 3]; 0 holds the sound still
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnStart() const { return playOnStart_; }
    void SetPlayOnStart(bool play) { playOnStart_ = play; }
    // 0 flat, 1 fully positional.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    // Full volume up to the minimum distance, then falling as minDistance / distance, held
    // from the maximum distance on.
    float MinDistance() const { return minDistance_; }
    float MaxDistance() const { return maxDistance_; }
    void SetDistances(float minDistance, float maxDistance);
    // None feeds the master group.
    const AudioMixerGroup* OutputGroup() const { return group_; }
    void SetOutputGroup(const AudioMixerGroup* group);

    // From the start of the clip, also when already playing. Nothing without a clip or when
    // the source is switched off.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Position in the clip, seconds.
    float Time() const;
    void SetTime(float seconds);

    // The gain the mixer gives this source now (volume, group, distance, listener).
    float CurrentGain() const;
    // Where the mixer places this source now, from -1 (all left) to 1 (all right): the side of
    // the listener it is on, as far as it is positional.
    float CurrentPan() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;

    template <class F>
    auto WithVoice(F&& f) const;

    AudioSystem* system_ = nullptr;
    std::shared_ptr<AudioVoice> voice_ = std::make_shared<AudioVoice>();
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnStart_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    const AudioMixerGroup* group_ = nullptr;
    std::string clipName_;
    std::string outputName_;
    bool startedOnce_ = false;
};

}  // namespace platform
