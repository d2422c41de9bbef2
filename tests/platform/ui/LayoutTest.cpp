#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using platform::Canvas;
using platform::RectTransform;
using platform::UiRect;

class LayoutTest : public testsupport::EngineFixture {
protected:
    Canvas& canvas = Make("Canvas").AddComponent<Canvas>();

    RectTransform& Element(platform::SceneObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        auto& r = Make("Element", &parent).AddComponent<RectTransform>();
        r.anchorMin = anchorMin;
        r.anchorMax = anchorMax;
        r.pivot = pivot;
        r.anchoredPosition = position;
        r.sizeDelta = size;
        return r;
    }
};

void ExpectRect(const UiRect& actual, UiRect expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

TEST_F(LayoutTest, CanvasScalesFromTheReferenceResolution) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
        glm::vec2 canvasSize;
    };
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1.0f, {1920, 1080}},
        {{1280, 720}, 0.5f, 2.0f / 3.0f, {1920, 1080}},     // same aspect: the same layout, smaller
        {{3840, 2160}, 0.5f, 2.0f, {1920, 1080}},           // a high-density drawable
        {{1080, 2340}, 1.0f, 2.1666667f, {498.46f, 1080}},  // a tall phone matching height
        {{1080, 2340}, 0.0f, 0.5625f, {1920, 4160}},        // the same phone matching width
    };
    for (const Case& c : cases) {
        canvas.matchWidthOrHeight = c.match;
        canvas.SetScreen(c.screen);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas.Rect().Size().x, c.canvasSize.x, 0.05f);
        EXPECT_NEAR(canvas.Rect().Size().y, c.canvasSize.y, 0.05f);
    }
    canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;  // the reference always fits
    for (const glm::vec2 screen : {glm::vec2(1080, 2340), glm::vec2(3000, 1000), glm::vec2(1920, 1080)}) {
        canvas.SetScreen(screen);
        EXPECT_GE(canvas.Rect().Size().x, 1920.0f - 0.05f);
        EXPECT_GE(canvas.Rect().Size().y, 1080.0f - 0.05f);
        EXPECT_TRUE(std::abs(canvas.Rect().Size().x - 1920.0f) < 0.05f ||
                    std::abs(canvas.Rect().Size().y - 1080.0f) < 0.05f);
    }
    canvas.screenMatchMode = Canvas::ScreenMatchMode::MatchWidthOrHeight;
    canvas.SetScreen({1280, 720});
    EXPECT_NEAR(canvas.ScreenToCanvas({640, 720}).y, 1080.0f, 1e-3f);
    EXPECT_NEAR(canvas.ScreenToCanvas({640, 360}).x, 960.0f, 1e-3f);
    EXPECT_NEAR(canvas.CanvasToScreen({960, 540}).y, 360.0f, 1e-3f);
}

TEST_F(LayoutTest, AnchorsPivotPositionAndSizeGiveHandComputedRectangles) {
    canvas.SetScreen({1920, 1080});
    auto& root = canvas.GetSceneObject();
    // A 200x100 box centred 50 right of the canvas centre.
    auto& box = Element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {200, 100});
    ExpectRect(box.Resolve()->rect, {{910, 490}, {1110, 590}});
    // A bar stretched along the top with 20 of margin, 80 high, pivot at its top.
    auto& bar = Element(root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 80});
    ExpectRect(bar.Resolve()->rect, {{20, 980}, {1900, 1060}});
    // A child in the box's lower right corner, pivot lower right, 10 in from both edges.
    auto& corner = Element(box.GetSceneObject(), {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {30, 20});
    ExpectRect(corner.Resolve()->rect, {{1070, 500}, {1100, 520}});
    // Stretch with margins.
    auto& filled = Make("Filled", &box.GetSceneObject()).AddComponent<RectTransform>();
    filled.Stretch({5, 10}, {15, 20});
    ExpectRect(filled.Resolve()->rect, {{915, 500}, {1095, 570}});
}

TEST_F(LayoutTest, ScaleOfAParentScalesChildrenAboutItsPivot) {
    canvas.SetScreen({1920, 1080});
    auto& box =
        Element(canvas.GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto& child = Element(box.GetSceneObject(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 20});
    box.GetTransform().SetLocalScale({2, 0.5f, 1});
    const auto corners = child.CanvasCorners();
    ASSERT_TRUE(corners);
    // The child's lower left corner sits on the box's, which moved from (860, 490) away from
    // the pivot (960, 540): twice as far in x, half as far in y.
    EXPECT_NEAR((*corners)[0].x, 760.0f, 1e-3f);
    EXPECT_NEAR((*corners)[0].y, 515.0f, 1e-3f);
    EXPECT_NEAR((*corners)[2].x, 800.0f, 1e-3f);  // 20 wide doubled
    EXPECT_NEAR((*corners)[2].y, 525.0f, 1e-3f);  // 20 high halved
    EXPECT_TRUE(child.ContainsCanvasPoint({780, 520}));
    EXPECT_FALSE(child.ContainsCanvasPoint({770, 530}));
}

TEST_F(LayoutTest, ElementsOutsideACanvasHaveNoLayout) {
    auto& loose = Make("Loose").AddComponent<RectTransform>();
    EXPECT_FALSE(loose.Resolve());
    EXPECT_FALSE(loose.ContainsCanvasPoint({0, 0}));
}

}  // namespace
