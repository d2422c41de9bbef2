#pragma once

#include <filesystem>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

// Mixes every frame's real seconds of audio into memory instead of a sound card, so a run
// (headless or not, however fast it goes) can be heard afterwards; WriteWav saves it.
class RecordingAudioDevice final : public AudioDevice {
public:
    // Recording stops growing past `maxSeconds`, so a forgotten long run cannot eat memory.
    explicit RecordingAudioDevice(float maxSeconds = 600.0f);

    std::string_view Name() const override { return "recording"; }
    void EndFrame(AudioSystem& system, float unscaledSeconds) override;

    // Stereo frames, interleaved left, right.
    const std::vector<float>& Samples() const { return samples_; }
    std::size_t Frames() const;
    bool WriteWav(const std::filesystem::path& file) const;

private:
    std::vector<float> samples_;
    double owed_ = 0.0;  // fractions of a sample carried to the next frame
    std::size_t maxFrames_;
};

}  // namespace platform
