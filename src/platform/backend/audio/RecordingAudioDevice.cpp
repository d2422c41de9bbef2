#include "platform/backend/audio/RecordingAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"

namespace platform {

RecordingAudioDevice::RecordingAudioDevice(float maxSeconds)
    : maxSamples_(
          static_cast<std::size_t>(std::clamp(maxSeconds, 0.0f, 3600.0f) * AudioSystem::kSampleRate)) {}

void RecordingAudioDevice::EndFrame(AudioSystem& system, float unscaledSeconds) {
    owed_ += static_cast<double>(std::max(unscaledSeconds, 0.0f)) * AudioSystem::kSampleRate;
    const auto frames = static_cast<std::size_t>(owed_);
    owed_ -= static_cast<double>(frames);
    if (samples_.size() >= maxSamples_) {
        system.Advance(static_cast<double>(frames) / AudioSystem::kSampleRate);
        return;
    }
    const std::size_t take = std::min(frames, maxSamples_ - samples_.size());
    const std::size_t at = samples_.size();
    samples_.resize(at + take);
    system.Render(samples_.data() + at, static_cast<int>(take));
    if (take < frames) {
        system.Advance(static_cast<double>(frames - take) / AudioSystem::kSampleRate);
    }
}

bool RecordingAudioDevice::WriteWav(const std::filesystem::path& file) const {
    return WavFile::Write(file, samples_, AudioSystem::kSampleRate);
}

}  // namespace platform
