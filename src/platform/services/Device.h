#pragma once

#include <functional>

namespace platform {

// The device the game runs on, as far as the game asks about it: vibration. Every request is
// counted (tests read the count); a back-end that finds a rumble-capable device plays it.
class Device {
public:
    void Vibrate();
    int VibrationCount() const { return vibrations_; }

    // Set by a back-end that can rumble; none leaves vibration silent.
    void SetRumble(std::function<void()> rumble) { rumble_ = std::move(rumble); }

private:
    int vibrations_ = 0;
    std::function<void()> rumble_;
};

}  // namespace platform
