#pragma once

#include <cstdint>

namespace platform {

// Where a system runs among the others in every phase of the frame, first to last. Systems of
// one order run in the order they were added.
enum class SystemOrder : std::uint8_t {
    Input,     // reads the devices for the frame
    Pointers,  // turns the frame's pointer input into presses and clicks
    Scenes,    // loads queued scenes
    Physics,
    Tweens,
    Render,
    Audio,
};

}  // namespace platform
