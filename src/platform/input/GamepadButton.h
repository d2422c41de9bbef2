#pragma once

namespace platform {

// The buttons of a game controller, by their place on the pad: the four face buttons are
// named after the compass point they sit at, whatever a maker prints on them.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

}  // namespace platform
