#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A sound held in memory: mono samples in [-1, 1] at a sample rate. Clips never change once
// made, so sources and the mixing thread share them freely. A clip may be made from a
// renderer instead of samples: its length is known at once and the samples are made the
// first time something asks for them, so a run that outputs no sound never pays for them.
class AudioClip {
public:
    using Renderer = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate)
        : name_(std::move(name)),
          samples_(std::move(samples)),
          sampleCount_(samples_.size()),
          sampleRate_(sampleRate > 0 ? sampleRate : 1),
          rendered_(true) {}
    // `render` must give exactly `sampleCount` samples; it runs at most once, on whichever
    // thread first asks for the samples.
    AudioClip(std::string name, std::size_t sampleCount, int sampleRate, Renderer render)
        : name_(std::move(name)),
          sampleCount_(sampleCount),
          sampleRate_(sampleRate > 0 ? sampleRate : 1),
          render_(std::move(render)) {}

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const {
        if (!rendered_.load(std::memory_order_acquire)) {
            std::call_once(renderOnce_, [this] {
                samples_ = render_();
                samples_.resize(sampleCount_, 0.0f);
                render_ = nullptr;
                rendered_.store(true, std::memory_order_release);
            });
        }
        return samples_;
    }
    // Whether the samples exist yet.
    bool Rendered() const { return rendered_.load(std::memory_order_acquire); }
    int SampleRate() const { return sampleRate_; }
    std::size_t SampleCount() const { return sampleCount_; }
    // Seconds.
    float Length() const { return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    mutable std::vector<float> samples_;
    std::size_t sampleCount_;
    int sampleRate_;
    mutable Renderer render_;
    mutable std::once_flag renderOnce_;
    mutable std::atomic<bool> rendered_{false};
};

}  // namespace platform
