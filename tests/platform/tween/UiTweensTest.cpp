/*
 * Checks that the UI shortcuts drive an image's fill and a group's alpha to their end values, and
 * that no tween is left once the image's object is gone.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using platform::Ease;

namespace {

class UiTweensTest : public testsupport::TweenFixture {};

TEST_F(UiTweensTest, FillAndFadeReachTheirEndsAndStopWithTheirElement) {
    auto& image = Make("Bar").AddComponent<platform::Image>();
    image.SetFillAmount(0.0f);
    auto& group = Make("Screen").AddComponent<platform::CanvasGroup>();
    platform::UiTweens::Fill(image, 0.8f, 1.0f).SetEase(Ease::Linear);
    platform::UiTweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tenths(5);
    // Half of the 1 s fill gives 0.8 * 0.5 = 0.4, while the 0.5 s fade has just ended.
    EXPECT_NEAR(image.FillAmount(), 0.4f, 1e-4f);
    EXPECT_NEAR(group.Alpha(), 0.0f, 1e-4f);
    // image refers to a component of this object, so it must not be used after this call.
    engine().DestroyImmediate(image.GetSceneObject());
    Tenths(6);  // the fill's target is gone: the tween ends without touching it
    EXPECT_EQ(engine().Global<platform::TweenManager>().ActiveCount(), 0u);
}

}  // namespace
