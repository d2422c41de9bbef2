#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace platform {

// 16-bit PCM WAV files: the mix recorder writes them, tests read them back.
namespace WavFile {

// `samples` holds frames of `channels` interleaved samples. Logs and returns false when the
// file cannot be written.
bool Write(const std::filesystem::path& file, std::span<const float> samples, int sampleRate, int channels);

struct Data {
    std::vector<float> samples;  // frames of `channels` interleaved samples
    int sampleRate = 0;
    int channels = 0;

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    float At(std::size_t frame, int channel) const {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    }
};
// Reads 16-bit PCM WAV; false (and a logged error) when the file is not one.
bool Read(const std::filesystem::path& file, Data& data);

}  // namespace WavFile

}  // namespace platform
