#pragma once

#include "audio/AudioArgs.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace railguard {

// Plays and stops the audio source of its object with an optional delay, fade and random
// pitch. It takes over the source's play-on-start: a source set to play on start plays,
// through the item, every time the item is switched on.
class AudioItem : public platform::Behaviour {
public:
    AudioArgs args;

    template <class V>
    void VisitFields(V& v) {
        v("args", args);
    }

    platform::AudioSource* Source() const { return source_.Get(); }
    float DefaultVolume() const { return defaultVolume_; }
    void SetDefaultVolume(float volume) { defaultVolume_ = volume; }
    float DefaultPitch() const { return defaultPitch_; }
    void SetDefaultPitch(float pitch) { defaultPitch_ = pitch; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
    bool IsPlaying() const;

    void Play(bool fade);
    void Stop(bool fade);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float ChoosePitch();
    // A new play or stop replaces the one still waiting or fading.
    void Replace(platform::TweenHandle sequence);

    platform::Ref<platform::AudioSource> source_;
    float defaultVolume_ = 1.0f;
    float defaultPitch_ = 1.0f;
    bool playOnEnable_ = false;
    platform::TweenHandle sequence_;
};

}  // namespace railguard
