#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "support/EngineFixture.h"

namespace testsupport {

// An engine with its audio system on the null device, and clips made by hand.
class AudioFixture : public EngineFixture {
protected:
    static constexpr int kRate = platform::AudioSystem::kSampleRate;

    platform::AudioSystem& audio() { return engine().Global<platform::AudioSystem>(); }

    // `seconds` of one constant level.
    static std::shared_ptr<const platform::AudioClip> Constant(float seconds, float level = 0.5f,
                                                               int rate = kRate) {
        return std::make_shared<platform::AudioClip>(
            "constant", std::vector<float>(static_cast<std::size_t>(seconds * rate), level), rate);
    }
    // Sample i holds i / count: reading it back shows where playback was.
    static std::shared_ptr<const platform::AudioClip> Ramp(std::size_t count, int rate = kRate) {
        std::vector<float> samples(count);
        for (std::size_t i = 0; i < count; ++i) {
            samples[i] = static_cast<float>(i) / static_cast<float>(count);
        }
        return std::make_shared<platform::AudioClip>("ramp", std::move(samples), rate);
    }

    platform::AudioSource& Source(const std::string& name, std::shared_ptr<const platform::AudioClip> clip) {
        auto& source = Make(name).AddComponent<platform::AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
};

}  // namespace testsupport
