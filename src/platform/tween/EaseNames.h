/*
 * Supplies the names of the eases as an EnumNames specialization, separate from Ease.h so that the
 * enum itself does not need the content headers.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/content/EnumNames.h"
#include "platform/tween/Ease.h"

// Lets components author an ease by its enumerator name ("OutQuad").
template <>
struct platform::EnumNames<platform::Ease> {
    // Kept in the enumerators' order: InBack has the value 10 and sits at index 10.
    static constexpr std::array<std::string_view, 19> names{
        "Linear",     "InSine",       "OutSine",    "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",
        "InCubic",    "OutCubic",     "InOutCubic", "InBack",    "OutBack",    "InOutBack", "InElastic",
        "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
};
