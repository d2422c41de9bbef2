#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Shapes of a tween's progress over time. Every ease maps 0 to 0 and 1 to 1; the back and
// elastic eases overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for a linear progress t, clamped to [0, 1] first.
float EaseValue(Ease ease, float t);

// Content names are the enumerator names ("OutQuad"); none for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace platform
