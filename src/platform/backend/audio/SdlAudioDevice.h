#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace platform {

// The sound card through SDL2: its own thread pulls the mix from the AudioSystem. Open
// tries the default driver, then SDL's dummy driver (a machine without a sound card has
// ALSA fail to open); none when neither opens, and the caller keeps the null device.
class SdlAudioDevice final : public AudioDevice {
public:
    static std::unique_ptr<SdlAudioDevice> Open(AudioSystem& system);
    ~SdlAudioDevice() override;

    std::string_view Name() const override { return driver_; }

private:
    SdlAudioDevice(unsigned int device, const char* driver) : device_(device), driver_(driver) {}
    static std::unique_ptr<SdlAudioDevice> OpenFirstDriver(AudioSystem& system);

    unsigned int device_;
    const char* driver_;
};

}  // namespace platform
