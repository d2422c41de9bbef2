/*
 * Makes tweens of an image's fill amount and a canvas group's alpha by handing the element's own
 * getter and setter to TweenManager::To, which also sets the element as target, so the tween ends
 * if the element is destroyed.
 */
#include "platform/tween/UiTweens.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform::UiTweens {

Tween& Fill(Image& image, float amount, float duration) {
    return image.GetEngine().Global<TweenManager>().To(image, &Image::FillAmount, &Image::SetFillAmount,
                                                       amount, duration);
}

Tween& Fade(CanvasGroup& group, float alpha, float duration) {
    return group.GetEngine().Global<TweenManager>().To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha,
                                                       alpha, duration);
}

}  // namespace platform::UiTweens
