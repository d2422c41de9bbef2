#pragma once

#include "platform/audio/AudioDevice.h"

namespace platform {

// No sound at all (headless runs, tests, a machine without audio): playback still moves on
// in real time, frame by frame, so play states and positions are what a listener would hear.
class NullAudioDevice final : public AudioDevice {
public:
    std::string_view Name() const override { return "null"; }
    void EndFrame(AudioSystem& system, float unscaledSeconds) override;
};

}  // namespace platform
