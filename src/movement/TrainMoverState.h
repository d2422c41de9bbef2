/*
 * Lists the states of a train's mover and gives each its text name.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/content/EnumNames.h"

namespace railguard {

// What a train's mover is doing.
enum class TrainMoverState { Idle = 0, Moving = 1, Accelerating = 2, Decelerating = 3, Adjusting = 4 };

}  // namespace railguard

template <>
struct platform::EnumNames<railguard::TrainMoverState> {
    // Follows the order of the enum values, so index 4 is Adjusting; a state added to the enum
    // needs its name here too.
    static constexpr std::array<std::string_view, 5> names{"Idle", "Moving", "Accelerating", "Decelerating",
                                                           "Adjusting"};
};
