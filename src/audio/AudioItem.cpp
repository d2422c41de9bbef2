/*
 * Drives the audio source beside it through tween sequences, so that playing and stopping can be
 * delayed and faded. OnCreate takes over the source's automatic start and records its volume and
 * pitch, which later plays aim for and OnDisable restores. Play and Stop each build a sequence and
 * hand it to Replace, so the latest request cancels the one before.
 */
#include "audio/AudioItem.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/TweenManager.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<AudioItem> kRegistration("AudioItem");
}

void AudioItem::OnCreate() {
    source_ = GetComponent<platform::AudioSource>();
    platform::AudioSource* source = source_.Get();
    if (!source) {
        return;
    }
    // The flag is read before it is cleared. Clearing it keeps the source from starting by itself,
    // which would bypass the delay and fade that OnEnable applies.
    playOnEnable_ = source->PlayOnStart();
    source->SetPlayOnStart(false);
    defaultVolume_ = source->Volume();
    defaultPitch_ = source->Pitch();
}

void AudioItem::OnEnable() {
    if (playOnEnable_) {
        Play(args.fadeOnEnable);
    }
}

void AudioItem::OnDisable() {
    // Killed before the restore, so a running fade cannot overwrite the volume and a delayed start
    // cannot fire afterwards.
    sequence_.Kill();
    if (platform::AudioSource* source = source_.Get()) {
        source->SetVolume(defaultVolume_);
        source->SetPitch(defaultPitch_);
    }
}

bool AudioItem::IsPlaying() const {
    const platform::AudioSource* source = source_.Get();
    return source && source->IsPlaying();
}

float AudioItem::ChoosePitch() {
    return args.randomPitch ? GetEngine().GetRandom().Range(args.minPith, args.maxPith) : defaultPitch_;
}

void AudioItem::Play(bool fade) {
    platform::AudioSource* source = source_.Get();
    if (!source) {
        return;
    }
    auto& tweens = GetEngine().Global<platform::TweenManager>();
    platform::Sequence& sequence = tweens.CreateSequence();
    sequence.SetTarget(*this);
    sequence.AppendInterval(args.playDelay);
    const platform::Ref<platform::AudioSource> ref(source);
    // Drawn when Play is called, not when the delay ends, and carried into the callback by value.
    const float pitch = ChoosePitch();
    if (fade) {
        // Silences the source at once, before the delay. With a delay of 0.5 and a fade of 2, it
        // starts at 0.5 and reaches the default volume at 2.5.
        source->SetVolume(0.0f);
        sequence.AppendCallback([ref, pitch] {
            if (platform::AudioSource* s = ref.Get()) {
                s->SetPitch(pitch);
                s->Play();
            }
        });
        sequence.Append(platform::AudioTweens::Fade(*source, defaultVolume_, args.playFadeDuration)
                            .SetEase(args.playFadeEase.value));
    } else {
        // Sets the volume again because an earlier fade may have left it lower.
        sequence.AppendCallback([ref, pitch, volume = defaultVolume_] {
            if (platform::AudioSource* s = ref.Get()) {
                s->SetPitch(pitch);
                s->SetVolume(volume);
                if (s->IsActiveAndEnabled()) {
                    s->Play();
                }
            }
        });
    }
    Replace(sequence.Handle());
}

void AudioItem::Stop(bool fade) {
    platform::AudioSource* source = source_.Get();
    if (!source) {
        return;
    }
    auto& tweens = GetEngine().Global<platform::TweenManager>();
    platform::Sequence& sequence = tweens.CreateSequence();
    sequence.SetTarget(*this);
    sequence.AppendInterval(args.stopDelay);
    if (fade) {
        sequence.Append(platform::AudioTweens::Fade(*source, 0.0f, args.stopFadeDuration)
                            .SetEase(args.stopFadeEase.value));
    }
    // Runs after the delay and any fade. A faded stop leaves the volume at 0, which is harmless to
    // the next Play since both of its branches set the volume.
    sequence.AppendCallback([ref = platform::Ref<platform::AudioSource>(source)] {
        if (platform::AudioSource* s = ref.Get()) {
            s->Stop();
        }
    });
    Replace(sequence.Handle());
}

void AudioItem::Replace(platform::TweenHandle sequence) {
    // The old sequence must be killed before its handle is overwritten; otherwise it would run on
    // beside the new one with nothing here able to stop it.
    sequence_.Kill();
    sequence_ = std::move(sequence);
}

}  // namespace railguard
