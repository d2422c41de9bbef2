/*
 * Defines the kinds of tween item and their text names, listed in the same order; a new kind must
 * be added to both, and the array size raised.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/content/EnumNames.h"

namespace railguard {

// What one tween item animates.
enum class TweenKind { Position, Rotation, Scale, Width, Height, Color, Alpha, Link, Action };

}  // namespace railguard

template <>
struct platform::EnumNames<railguard::TweenKind> {
    static constexpr std::array<std::string_view, 9> names{"Position", "Rotation", "Scale", "Width", "Height",
                                                           "Color",    "Alpha",    "Link",  "Action"};
};
