#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioCollection.h"
#include "audio/AudioData.h"
#include "audio/SoundParameter.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace railguard {

// The game's music and interface sounds: music on two sources that take turns, so one track
// fades out while the next fades in; one-shot effects from a named collection on pooled
// players; the stored music and effect volumes applied to the mixer. One per run
// (AudioManager::Instance()); a second one removes its own object. Everything falls silent
// while the application is paused or out of focus.
class AudioManager : public platform::Behaviour {
public:
    platform::Ref<platform::AudioSource> musicSource1;
    platform::Ref<platform::AudioSource> musicSource2;
    std::vector<AudioData> musicCollection;
    platform::AssetRef<AudioCollection> sfxCollection;
    platform::AssetRef<platform::Prototype> audioSourcePrototype;

    template <class V>
    void VisitFields(V& v) {
        v("musicSource1", musicSource1);
        v("musicSource2", musicSource2);
        v("musicCollection", musicCollection);
        v("sfxCollection", sfxCollection);
        v("audioSourcePrototype", audioSourcePrototype);
    }

    // The manager of the running engine, or none.
    static AudioManager* Instance();

    bool IsFirstSourceActive() const { return isFirstSourceActive_; }
    platform::AudioSource* ActiveSource() const;
    platform::AudioSource* InactiveSource() const;
    // The effect players; none until the manager is created with a prototype.
    platform::ObjectPool<platform::AudioSource>* AudioSourcesPool() const { return pool_.get(); }

    SoundParameter& Music();
    SoundParameter& SFX();

    // Applies both stored volumes to the mixer.
    void Set();
    // The first track of that exact name; none, with an error logged, when there is none.
    const AudioData* GetMusic(const std::string& name) const;
    void PlayMusic(const std::string& key);
    void PlayMusicWithFade(const std::string& key, float transitionTime);
    void PlayMusicWithCrossFade(const std::string& key, float transitionTime);
    // Fades the current music out; the source goes on playing silently.
    void StopMusic(float duration);
    // Plays an effect at `target`'s position (the world origin without one).
    void PlaySound(const std::string& name, platform::Transform* target);

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    platform::Routine ReturnWhenDone(platform::Ref<platform::AudioSource> player, float seconds);
    void SetListenerHeard(bool heard);

    bool isFirstSourceActive_ = false;
    std::optional<SoundParameter> music_;
    std::optional<SoundParameter> sfx_;
    std::unique_ptr<platform::ObjectPool<platform::AudioSource>> pool_;
};

}  // namespace railguard
