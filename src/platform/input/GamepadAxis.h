#pragma once

namespace platform {

// The analogue inputs of a game controller. Sticks read -1 to 1 with right and up positive;
// triggers read 0 (let go) to 1 (pulled all the way).
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

}  // namespace platform
