/*
 * Turns each game frame's elapsed time into a whole number of audio frames and has the AudioSystem
 * render them onto the end of one growing buffer. The remainder of a frame waits in owed_, so
 * rounding does not build up over a run. Once the buffer is full, time is passed to Advance
 * instead, so playback moves on unrecorded.
 */
#include "platform/backend/audio/RecordingAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"

namespace platform {

RecordingAudioDevice::RecordingAudioDevice(float maxSeconds)
    : maxFrames_(static_cast<std::size_t>(std::clamp(maxSeconds, 0.0f, 3600.0f) * AudioSystem::kSampleRate)) {
}

void RecordingAudioDevice::EndFrame(AudioSystem& system, float unscaledSeconds) {
    // At 44100 Hz, 0.01675 s owes 738.675 frames: 738 are taken now and 0.675 waits. Negative time
    // counts as zero.
    owed_ += static_cast<double>(std::max(unscaledSeconds, 0.0f)) * AudioSystem::kSampleRate;
    const auto frames = static_cast<std::size_t>(owed_);
    owed_ -= static_cast<double>(frames);
    const std::size_t recorded = Frames();
    if (recorded >= maxFrames_) {
        system.Advance(static_cast<double>(frames) / AudioSystem::kSampleRate);
        return;
    }
    const std::size_t take = std::min(frames, maxFrames_ - recorded);
    samples_.resize((recorded + take) * AudioSystem::kChannels);
    system.Render(samples_.data() + recorded * AudioSystem::kChannels, static_cast<int>(take));
    if (take < frames) {
        system.Advance(static_cast<double>(frames - take) / AudioSystem::kSampleRate);
    }
}

std::size_t RecordingAudioDevice::Frames() const {
    return samples_.size() / AudioSystem::kChannels;
}

bool RecordingAudioDevice::WriteWav(const std::filesystem::path& file) const {
    return WavFile::Write(file, samples_, AudioSystem::kSampleRate, AudioSystem::kChannels);
}

}  // namespace platform
