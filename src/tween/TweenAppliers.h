#pragma once

#include <memory>

#include "tween/ITween.h"
#include "tween/TweenKind.h"

namespace railguard {

// The applier of each kind of tween item: position, rotation, scale, width, height, colour,
// alpha, a linked tweener's progress, or a callback.
std::unique_ptr<ITween> MakeTweenApplier(TweenKind kind);

}  // namespace railguard
