/*
 * Keeps a volume in the preference store and pushes it, scaled by an unsaved multiplier, to a
 * mixer parameter. The store is read again on each use, so no copy here can go stale.
 */
#include "audio/SoundParameter.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibel.h"
#include "platform/services/PreferenceStore.h"

namespace railguard {

// The mixer and the store are held by reference and must outlive this object.
SoundParameter::SoundParameter(std::string parameterName, platform::AudioMixer& mixer,
                               platform::PreferenceStore& store)
    : parameterName_(std::move(parameterName)), mixer_(mixer), store_(store) {}

float SoundParameter::Volume() const {
    // A hand-edited save may hold anything; the setting is a 0..1 slider.
    return std::clamp(store_.GetFloat(parameterName_, 1.0f), 0.0f, 1.0f);
}

void SoundParameter::SetVolume(float volume) {
    store_.SetFloat(parameterName_, std::clamp(volume, 0.0f, 1.0f));
    store_.Save();
    ApplyVolumeToMixer();
}

void SoundParameter::SetVolumeOverrideMultiplier(float multiplier) {
    volumeOverrideMultiplier_ = multiplier;
    ApplyVolumeToMixer();
}

void SoundParameter::ApplyVolumeToMixer() {
    // A stored 0.8 with a multiplier of 0.5 sends the decibel value of 0.4, while the stored
    // setting stays 0.8.
    mixer_.SetFloat(parameterName_, platform::Decibel::FromVolume(Volume() * volumeOverrideMultiplier_));
}

}  // namespace railguard
