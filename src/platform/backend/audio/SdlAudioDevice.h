#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace platform {

// The sound card through SDL2: its own thread pulls the stereo mix from the AudioSystem. Open
// tries the default driver, then SDL's dummy driver (a machine without a sound card has
// ALSA fail to open); none when neither opens, and the caller keeps the null device. A card
// that goes away while the game runs (unplugged, its sound server stopped) is noticed at the
// end of a frame and replaced by whatever opens now, the dummy driver at worst, so that the
// game goes on.
class SdlAudioDevice final : public AudioDevice {
public:
    static std::unique_ptr<SdlAudioDevice> Open(AudioSystem& system);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string_view Name() const override { return driver_; }
    void EndFrame(AudioSystem& system, float unscaledSeconds) override;
    // How many times the card was lost and another opened in its place.
    int Reopens() const { return reopens_; }

private:
    struct Opened {
        unsigned int device = 0;  // 0: nothing is open
        std::string driver;
    };

    explicit SdlAudioDevice(Opened opened) : device_(opened.device), driver_(std::move(opened.driver)) {}
    static Opened OpenFirstDriver(AudioSystem& system);
    void Close();

    unsigned int device_;
    std::string driver_;
    int reopens_ = 0;
};

}  // namespace platform
