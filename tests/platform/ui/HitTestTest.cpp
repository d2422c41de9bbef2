/*
 * Checks which UI graphic lies under a screen point and how buttons and toggles answer the
 * pointer. The hit tests build canvases with nested images, then ask HitAt for the name of the
 * topmost graphic. The answer follows the drawing order: the higher canvas first, then later
 * siblings and children over what was drawn before them. The button and toggle tests call the
 * pointer methods directly, so they do not depend on the hit test.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiHitTest.h"
#include "support/EngineFixture.h"

namespace {

using platform::Image;

class HitTestTest : public testsupport::EngineFixture {
protected:
    // A helper with the same name as the platform's class, so inside this fixture the type has to
    // be written platform::Canvas. The screen size must match the one HitAt passes.
    platform::Canvas& Canvas(int order) {
        auto& c = Make("Canvas").AddComponent<platform::Canvas>();
        c.sortingOrder = order;
        c.SetScreen({1920, 1080});
        return c;
    }
    // A full-screen image, or a centred square of the given size.
    Image& Box(platform::SceneObject& parent, const std::string& name, float size = 0.0f) {
        auto& object = Make(name, &parent);
        auto& rect = object.AddComponent<platform::RectTransform>();
        // A size of zero means full screen. For a square only the size is set, so its centred
        // place comes from the default anchors of a new RectTransform.
        if (size > 0.0f) {
            rect.sizeDelta = {size, size};
        } else {
            rect.Stretch();
        }
        return object.AddComponent<Image>();
    }
    std::string HitAt(glm::vec2 screen) {
        platform::Graphic* g = platform::TopmostGraphicAt(engine(), screen, {1920, 1080});
        // Hitting nothing gives a null pointer, which becomes "none" so that the tests can compare
        // plain names.
        return g ? g->GetSceneObject().Name() : "none";
    }
};

TEST_F(HitTestTest, TopmostIsTheLastDrawnOnTheHighestCanvas) {
    auto& low = Canvas(0);
    auto& panel = Box(low.GetSceneObject(), "Panel");
    Box(panel.GetSceneObject(), "Square", 100);
    // The square of 100 spans 910 to 1010 in x and 490 to 590 in y around the centre, so (10, 10)
    // below misses it and finds the panel.
    EXPECT_EQ(HitAt({960, 540}), "Square");  // a child draws over its parent
    EXPECT_EQ(HitAt({10, 10}), "Panel");

    Box(low.GetSceneObject(), "Cover", 400);  // a later sibling draws over the panel and its child
    EXPECT_EQ(HitAt({960, 540}), "Cover");

    auto& high = Canvas(5);
    auto& overlay = Box(high.GetSceneObject(), "Overlay", 50);
    EXPECT_EQ(HitAt({960, 540}), "Overlay");
    // The overlay is still active on the higher canvas; a graphic that is no raycast target is
    // passed over, and the search goes on to the lower canvas.
    overlay.raycastTarget = false;
    EXPECT_EQ(HitAt({960, 540}), "Cover");
    overlay.GetSceneObject().SetActive(false);
    high.GetSceneObject().AddComponent<platform::CanvasGroup>();
    EXPECT_EQ(HitAt({960, 540}), "Cover");
}

TEST_F(HitTestTest, CanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    auto& canvas = Canvas(0);
    Box(canvas.GetSceneObject(), "Back");
    auto& front = Box(canvas.GetSceneObject(), "Front");
    auto& group = front.GetSceneObject().AddComponent<platform::CanvasGroup>();
    group.SetAlpha(0.0f);
    EXPECT_EQ(HitAt({5, 5}), "Front");  // invisible but still blocking
    group.blocksRaycasts = false;
    EXPECT_EQ(HitAt({5, 5}), "Back");
    // Alpha and blocking are separate: the group's alpha still reaches the image's colour after
    // its raycasts are switched off.
    EXPECT_FLOAT_EQ(front.EffectiveColor().w, 0.0f);
}

TEST_F(HitTestTest, ButtonListenersAreReplacedAndGatedByInteractable) {
    auto& canvas = Canvas(0);
    auto& image = Box(canvas.GetSceneObject(), "Button", 100);
    auto& button = image.GetSceneObject().AddComponent<platform::Button>();
    int first = 0;
    int second = 0;
    button.onClick.Subscribe([&] { ++first; });
    // Clear drops the first listener, so the click below must reach only the second.
    button.onClick.Clear();
    button.onClick.Subscribe([&] { ++second; });
    button.PointerDown();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.Tint(), button.pressedColor);
    button.PointerUp();
    button.PointerClick();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    button.SetInteractable(false);
    button.PointerClick();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(button.Tint(), button.disabledColor);
    // Switched on again first, so that only the group can stop the next click.
    button.SetInteractable(true);
    // The group sits on the canvas, not on the button: interactable also works from an ancestor.
    canvas.GetSceneObject().AddComponent<platform::CanvasGroup>().interactable = false;
    button.PointerClick();
    EXPECT_EQ(second, 1);
}

TEST_F(HitTestTest, ToggleRaisesOnEveryChangeAndShowsItsGraphicWhileOn) {
    auto& canvas = Canvas(0);
    auto& check = Box(canvas.GetSceneObject(), "Check", 20);
    auto& toggle = check.GetSceneObject().AddComponent<platform::Toggle>();
    toggle.graphic = &check;
    std::vector<bool> values;
    toggle.onValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    toggle.PointerClick();
    toggle.PointerClick();
    // The two clicks went on and then off, so the toggle is already off here.
    toggle.SetIsOn(false);  // no change, no event
    // Turns the toggle on without an event, so values stays at two entries while the graphic has
    // to show.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(check.Enabled());
}

}  // namespace
