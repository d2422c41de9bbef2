#pragma once

#include <array>
#include <string_view>

#include "platform/content/EnumNames.h"

namespace railguard {

// How a gun with several barrels fires them: all at once, or one after another.
enum class FiringBehaviour { Simultaneously = 0, Alternately = 1 };

}  // namespace railguard

template <>
struct platform::EnumNames<railguard::FiringBehaviour> {
    static constexpr std::array<std::string_view, 2> names{"Simultaneously", "Alternately"};
};
