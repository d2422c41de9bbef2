#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A sound held in memory: mono samples in [-1, 1] at a sample rate. Clips never change once
// made, so sources and the mixing thread share them freely.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate)
        : name_(std::move(name)),
          samples_(std::move(samples)),
          sampleRate_(sampleRate > 0 ? sampleRate : 1) {}

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t SampleCount() const { return samples_.size(); }
    // Seconds.
    float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace platform
