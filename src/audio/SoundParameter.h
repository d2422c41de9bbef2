#pragma once

#include <string>

namespace platform {
class AudioMixer;
class PreferenceStore;
}  // namespace platform

namespace railguard {

// One stored volume setting (0..1) under a preference key that is also the name of the
// mixer parameter it drives, in decibels.
class SoundParameter {
public:
    SoundParameter(std::string parameterName, platform::AudioMixer& mixer, platform::PreferenceStore& store);

    const std::string& ParameterName() const { return parameterName_; }
    // The stored volume, 1 when none is stored.
    float Volume() const;
    // Stored clamped to 0..1 and saved at once, then applied to the mixer.
    void SetVolume(float volume);
    float VolumeOverrideMultiplier() const { return volumeOverrideMultiplier_; }
    void SetVolumeOverrideMultiplier(float multiplier);
    bool IsEnabled() const { return Volume() > 0.0f; }
    void SetIsEnabled(bool enabled) { SetVolume(enabled ? 1.0f : 0.0f); }

    // Sets the mixer parameter to the stored volume times the override, in decibels.
    void ApplyVolumeToMixer();

private:
    std::string parameterName_;
    platform::AudioMixer& mixer_;
    platform::PreferenceStore& store_;
    float volumeOverrideMultiplier_ = 1.0f;
};

}  // namespace railguard
