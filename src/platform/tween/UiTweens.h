#pragma once

#include "platform/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Image;

// Tweens of user-interface elements, with the element as target.
namespace UiTweens {

// An image's fill amount to `amount`.
Tween& Fill(Image& image, float amount, float duration);
// A canvas group's alpha to `alpha`.
Tween& Fade(CanvasGroup& group, float alpha, float duration);

}  // namespace UiTweens

}  // namespace platform
