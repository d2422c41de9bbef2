/*
 * Music plays through two sources, and a flag says which one is active: plain play and the fade
 * reuse the active source, while the crossfade flips the flag and brings the new track in on the
 * other. Effects take a player from a pool, and a routine gives it back after the clip has run
 * out. The two volume parameters are built on first use and reach the mixer through Set() or
 * through their own setters. Work that finishes later, such as a tween callback or the return
 * routine, holds its source by Ref and checks it again before use.
 */
#include "audio/AudioManager.h"

#include "platform/audio/AudioSystem.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/PrototypePool.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Waits.h"
#include "platform/services/PreferenceStore.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/TweenManager.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<AudioManager> kRegistration("AudioManager");

// Effect players stay out a little past their clip, so its tail is never cut.
constexpr float kReturnMargin = 0.1f;

// The running engine's manager.
struct AudioManagerSlot {
    platform::Ref<AudioManager> instance;
};

}  // namespace

// Gives null in three cases: no engine is current, the engine has no slot yet, or the manager in
// the slot is gone. Callers must check the result.
AudioManager* AudioManager::Instance() {
    if (!platform::Engine::HasCurrent()) {
        return nullptr;
    }
    AudioManagerSlot* slot = platform::Engine::Current().FindGlobal<AudioManagerSlot>();
    return slot ? slot->instance.Get() : nullptr;
}

void AudioManager::OnCreate() {
    AudioManagerSlot& slot = GetEngine().Global<AudioManagerSlot>();
    // A duplicate leaves here before it touches the slot or builds a pool, so the first manager
    // stays registered. A slot whose Ref has gone empty is taken over.
    if (slot.instance && slot.instance.Get() != this) {
        GetEngine().Destroy(GetSceneObject());
        return;
    }
    slot.instance = this;
    // Without a prototype pool_ stays null, and PlaySound then does nothing.
    if (const platform::Prototype* prototype = audioSourcePrototype.Get()) {
        pool_ = platform::MakePrototypePool<platform::AudioSource>(GetEngine(), *prototype, &GetTransform());
    }
}

void AudioManager::OnDestroy() {
    // Routines still waiting in ReturnWhenDone test pool_ before they release a player, so an
    // empty pool_ is a state they expect.
    pool_.reset();
}

platform::AudioSource* AudioManager::ActiveSource() const {
    // The flag starts false, so musicSource2 is the active source until the first crossfade.
    return isFirstSourceActive_ ? musicSource1.Get() : musicSource2.Get();
}

platform::AudioSource* AudioManager::InactiveSource() const {
    return isFirstSourceActive_ ? musicSource2.Get() : musicSource1.Get();
}

SoundParameter& AudioManager::Music() {
    // Built on the first call, because it needs the engine's mixer and preference store. Later
    // calls return the same object, which keeps its override multiplier.
    if (!music_) {
        music_.emplace("MusicVolume", GetEngine().Global<platform::AudioSystem>().Mixer(),
                       GetEngine().Global<platform::PreferenceStore>());
    }
    return *music_;
}

SoundParameter& AudioManager::SFX() {
    if (!sfx_) {
        sfx_.emplace("SFXVolume", GetEngine().Global<platform::AudioSystem>().Mixer(),
                     GetEngine().Global<platform::PreferenceStore>());
    }
    return *sfx_;
}

void AudioManager::Set() {
    Music().ApplyVolumeToMixer();
    SFX().ApplyVolumeToMixer();
}

// The result points into musicCollection, so it must not be kept across a change to that vector.
const AudioData* AudioManager::GetMusic(const std::string& name) const {
    for (const AudioData& track : musicCollection) {
        if (track.name == name) {
            return &track;
        }
    }
    platform::Log::Error("AudioManager does't contain sound with name: {}", name);
    return nullptr;
}

void AudioManager::PlayMusic(const std::string& key) {
    const AudioData* track = GetMusic(key);
    platform::AudioSource* source = ActiveSource();
    // An unknown key leaves the current music playing as it was.
    if (!track || !source) {
        return;
    }
    source->SetClip(GetEngine().Global<platform::AudioSystem>().Library().Get(track->clip));
    source->SetLoop(track->loop);
    // Setting the volume outright also brings back a source that StopMusic has faded to 0.
    source->SetVolume(track->volume);
    source->Play();
}

void AudioManager::PlayMusicWithCrossFade(const std::string& key, float transitionTime) {
    const AudioData* track = GetMusic(key);
    if (!track) {
        return;
    }
    platform::AudioSource* old = ActiveSource();
    platform::AudioSource* next = InactiveSource();
    // From here on ActiveSource() is the incoming source, so a StopMusic during the transition
    // fades the new track, not the old one.
    isFirstSourceActive_ = !isFirstSourceActive_;
    if (!old || !next) {
        return;
    }
    // Silenced before Play(), so the new track doesn't start at the volume this source was last
    // left at.
    next->SetVolume(0.0f);
    next->SetClip(GetEngine().Global<platform::AudioSystem>().Library().Get(track->clip));
    next->SetLoop(track->loop);
    next->Play();
    platform::Sequence& sequence = GetEngine().Global<platform::TweenManager>().CreateSequence();
    // Unscaled time keeps the fade running at its normal speed when game time is slowed or
    // stopped.
    sequence.SetUpdate(platform::TweenTime::Unscaled);
    sequence.SetTarget(*this);
    sequence.Append(platform::AudioTweens::Fade(*old, 0.0f, transitionTime));
    // Join runs this beside the fade-out: with a transitionTime of 2, both take the same 2
    // seconds.
    sequence.Join(platform::AudioTweens::Fade(*next, track->volume, transitionTime));
    // The old source is stopped after the fades, not before, or its track would be cut off at
    // once.
    sequence.OnComplete([oldRef = platform::Ref<platform::AudioSource>(old)] {
        if (platform::AudioSource* s = oldRef.Get()) {
            s->Stop();
        }
    });
}

void AudioManager::PlayMusicWithFade(const std::string& key, float transitionTime) {
    const AudioData* track = GetMusic(key);
    platform::AudioSource* source = ActiveSource();
    if (!track || !source) {
        return;
    }
    // A transitionTime of 3 gives 1.5 seconds out and 1.5 seconds in. With nothing playing the
    // first half is left out, so the change takes 1.5 seconds.
    const float half = transitionTime / 2.0f;
    platform::Sequence& sequence = GetEngine().Global<platform::TweenManager>().CreateSequence();
    sequence.SetUpdate(platform::TweenTime::Unscaled);
    sequence.SetTarget(*this);
    if (source->IsPlaying()) {
        sequence.Append(platform::AudioTweens::Fade(*source, 0.0f, half));
    }
    // The swap has to sit between the two fades, where the old track is silent. Clip and loop are
    // captured as values, so the callback doesn't depend on the track entry still being there.
    sequence.AppendCallback([ref = platform::Ref<platform::AudioSource>(source),
                             clip = GetEngine().Global<platform::AudioSystem>().Library().Get(track->clip),
                             loop = track->loop] {
        if (platform::AudioSource* s = ref.Get()) {
            s->Stop();
            s->SetClip(clip);
            s->SetLoop(loop);
            s->Play();
        }
    });
    sequence.Append(platform::AudioTweens::Fade(*source, track->volume, half));
}

void AudioManager::StopMusic(float duration) {
    if (platform::AudioSource* source = ActiveSource()) {
        platform::AudioTweens::Fade(*source, 0.0f, duration).SetUpdate(platform::TweenTime::Unscaled);
    }
}

void AudioManager::PlaySound(const std::string& name, platform::Transform* target) {
    const AudioCollection* collection = sfxCollection.Get();
    if (!collection) {
        return;
    }
    const AudioData* sound = collection->GetAudio(name);
    if (!sound || !pool_) {
        return;
    }
    // The clip is looked up before a player is taken, so a missing clip can't leave a player
    // outside the pool with no routine to return it.
    auto clip = GetEngine().Global<platform::AudioSystem>().Library().Get(sound->clip);
    if (!clip) {
        return;
    }
    platform::AudioSource& player = pool_->Get();
    player.GetTransform().SetPosition(target ? target->Position() : glm::vec3(0.0f));
    player.SetClip(std::move(clip));
    player.SetVolume(sound->volume);
    player.SetPitch(GetEngine().GetRandom().Range(sound->pitchMin, sound->pitchMax));
    player.SetSpatialBlend(sound->spatial);
    player.Play();
    // A clip length of 1.5 seconds gives a wait of 1.6 seconds before the player goes back.
    StartRoutine(
        ReturnWhenDone(platform::Ref<platform::AudioSource>(&player), player.ClipLength() + kReturnMargin));
}

platform::Routine AudioManager::ReturnWhenDone(platform::Ref<platform::AudioSource> player, float seconds) {
    co_await platform::WaitForSecondsRealtime(seconds);
    // Both the player and the pool may have gone during the wait, so both are checked after it.
    platform::AudioSource* done = player.Get();
    if (done && pool_) {
        pool_->Release(*done);
    }
}

void AudioManager::OnApplicationPause(bool paused) {
    SetListenerHeard(!paused);
}

void AudioManager::OnApplicationFocus(bool focused) {
    SetListenerHeard(focused);
}

// Pause and focus changes both end here, and the latest call decides. Pausing passes false, which
// pauses the listener and sets its volume to 0.
void AudioManager::SetListenerHeard(bool heard) {
    auto& audio = GetEngine().Global<platform::AudioSystem>();
    audio.SetListenerPaused(!heard);
    audio.SetListenerVolume(heard ? 1.0f : 0.0f);
}

}  // namespace railguard
