#pragma once

#include <string_view>

namespace platform {

class AudioSystem;

// Where the mix goes: a sound card, nowhere, or a recording. A device that has its own
// clock (a sound card) pulls blocks with AudioSystem::Render from its own thread; the others
// move playback on at the end of every frame by its real seconds.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string_view Name() const = 0;
    virtual void EndFrame(AudioSystem& /*system*/, float /*unscaledSeconds*/) {}
};

}  // namespace platform
