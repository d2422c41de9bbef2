#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace platform {

// 16-bit PCM mono WAV files: the mix recorder writes them, tests read them back.
namespace WavFile {

// Logs and returns false when the file cannot be written.
bool Write(const std::filesystem::path& file, std::span<const float> samples, int sampleRate);

struct Data {
    std::vector<float> samples;  // the first channel
    int sampleRate = 0;
    int channels = 0;
};
// Reads 16-bit PCM WAV; false (and a logged error) when the file is not one.
bool Read(const std::filesystem::path& file, Data& data);

}  // namespace WavFile

}  // namespace platform
