/*
 * Builds canvases in a headless engine and checks the vertices, colours and batches that come out.
 * Most tests place elements with Element, call BuildUiDrawList for a chosen screen size and read
 * the shared list, often through Bounds; the last one lets an engine step do the drawing through
 * RenderSystem. The canvas is laid out for 1280 by 720, so the screen size passed in sets the
 * scale that the expected pixels are worked out from. Diamond stands for a widget the renderer has
 * no knowledge of.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenDrawList.h"

#include "platform/text/FontLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRenderer.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class UiRendererTest : public testsupport::EngineFixture {
protected:
    UiRendererTest() {
        fonts.LoadTable(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "ui" / "fonts.json");
        icons.Load(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "ui" / "icons.json");
        canvas.referenceResolution = {1280, 720};
    }
    // Without a parent the element goes straight under the fixture's canvas. The size is in canvas
    // units, not pixels, and the tests rely on the default anchors putting the element in the
    // centre.
    SceneObject& Element(const std::string& name, glm::vec2 size, SceneObject* parent = nullptr) {
        auto& object = Make(name, parent ? parent : &canvas.GetSceneObject());
        object.AddComponent<RectTransform>().sizeDelta = size;
        return object;
    }
    std::pair<glm::vec2, glm::vec2> Bounds() const {
        // Starts from an inside-out box so the first vertex replaces both ends. An empty list
        // leaves lo above hi.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const ScreenVertex& v : list.Vertices()) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return {lo, hi};
    }

    FontLibrary fonts;
    IconLibrary icons;
    ScreenDrawList list;
    // Member initialisers run before the constructor body, so the canvas exists by the time its
    // reference resolution is set there. The engine belongs to the base class and is built earlier
    // still.
    Canvas& canvas = Make("Canvas").AddComponent<Canvas>();
};

// A widget known only to this test: a diamond touching the middle of each side of its
// rectangle.
class Diamond : public Graphic {
public:
    void Draw(UiPainter& painter, glm::vec4 drawColor) const override {
        const UiRect& r = painter.Layout().rect;
        const glm::vec2 c = (r.min + r.max) * 0.5f;
        // The corners run counter-clockwise from the bottom: bottom, right, top, left. The test
        // below reads vertices 0 and 1 by that order. drawColor arrives already tinted and faded,
        // so a widget passes it on unchanged.
        painter.AddShape({{{{c.x, r.min.y}, {r.max.x, c.y}, {c.x, r.max.y}, {r.min.x, c.y}}, drawColor}});
    }
};

TEST_F(UiRendererTest, ImagesLandWhereTheLayoutPutsThemInScreenPixels) {
    Element("Box", {200, 100}).AddComponent<Image>().color = {1, 0, 0, 1};
    BuildUiDrawList(engine(), {1920, 1080}, fonts, icons, list);  // 1.5 times the reference
    ASSERT_EQ(list.Vertices().size(), 4u);
    const auto [lo, hi] = Bounds();
    // 200 by 100 units at 1.5 is 300 by 150 pixels, centred on (960, 540): x runs from 810 to 1110
    // and y starts at 465.
    EXPECT_NEAR(lo.x, 960 - 150, 1e-3f);
    EXPECT_NEAR(hi.x, 960 + 150, 1e-3f);
    EXPECT_NEAR(lo.y, 540 - 75, 1e-3f);
    EXPECT_EQ(list.Vertices().front().color, glm::vec4(1, 0, 0, 1));
}

TEST_F(UiRendererTest, FillsGroupsAndButtonTintsChangeWhatIsDrawn) {
    auto& bar = Element("Bar", {400, 40}).AddComponent<Image>();
    bar.filled = true;
    bar.SetFillAmount(0.25f);
    BuildUiDrawList(engine(), {1280, 720}, fonts, icons, list);
    auto [lo, hi] = Bounds();
    EXPECT_NEAR(hi.x - lo.x, 100.0f, 1e-3f);

    bar.SetFillAmount(0.0f);
    // The same list is used again, so building has to drop the earlier vertices first; otherwise
    // the bar from the previous build would still be there.
    BuildUiDrawList(engine(), {1280, 720}, fonts, icons, list);
    EXPECT_TRUE(list.Vertices().empty());

    bar.SetFillAmount(1.0f);
    auto& button = bar.GetSceneObject().AddComponent<Button>();
    button.targetGraphic = &bar;
    button.PointerDown();
    // The group sits on the canvas, not on the bar, so its alpha has to reach the bar through the
    // parent. The button's tint sets the colour and the group the fade, and both must show in one
    // vertex.
    canvas.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    BuildUiDrawList(engine(), {1280, 720}, fonts, icons, list);
    ASSERT_FALSE(list.Vertices().empty());
    EXPECT_FLOAT_EQ(list.Vertices().front().color.x, button.pressedColor.x);
    EXPECT_FLOAT_EQ(list.Vertices().front().color.w, 0.5f);
}

TEST_F(UiRendererTest, TextDrawsGlyphQuadsFromAnAtlasAtThePixelSize) {
    auto& label = Element("Label", {600, 100}).AddComponent<Text>();
    label.text = "Wave 3";
    label.fontSize = 40;
    BuildUiDrawList(engine(), {2560, 1440}, fonts, icons, list);  // twice the reference
    ASSERT_EQ(list.Batches().size(), 1u);
    ASSERT_NE(list.Batches().front().atlas, nullptr);
    // 40 units at twice the reference is 80 pixels. The atlas is picked for the final size rather
    // than stretched from a smaller one.
    EXPECT_EQ(list.Batches().front().atlas->pixelSize, 80);
    EXPECT_EQ(list.Vertices().size(), 5u * 4u);  // the space draws nothing
    const auto [lo, hi] = Bounds();
    // The bounds come from glyph quads, whose extent depends on the letters, so centring is
    // checked loosely, more so vertically.
    EXPECT_NEAR((lo.x + hi.x) / 2.0f, 1280.0f, 10.0f);  // centred
    EXPECT_NEAR((lo.y + hi.y) / 2.0f, 720.0f, 30.0f);
}

TEST_F(UiRendererTest, HigherCanvasesDrawLaterAndHiddenObjectsNotAtAll) {
    auto& overlay = Make("Overlay").AddComponent<Canvas>();
    overlay.sortingOrder = 10;
    auto& top = Make("Top", &overlay.GetSceneObject());
    top.AddComponent<RectTransform>().sizeDelta = {10, 10};
    top.AddComponent<Image>().color = {0, 0, 1, 1};
    // Created after the overlay's square yet expected first in the list, so the order must come
    // from the canvases and not from when elements were made.
    Element("Bottom", {10, 10}).AddComponent<Image>().color = {0, 1, 0, 1};
    auto& hidden = Element("Hidden", {10, 10});
    hidden.AddComponent<Image>();
    hidden.SetActive(false);
    BuildUiDrawList(engine(), {1280, 720}, fonts, icons, list);
    // Two squares of four vertices each; the hidden one would make it 12.
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_EQ(list.Vertices().front().color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(list.Vertices().back().color, glm::vec4(0, 0, 1, 1));
}

TEST_F(UiRendererTest, ANewWidgetDrawsItselfWhereTheLayoutPutsItTintedAndFaded) {
    auto& element = Element("Diamond", {200, 100});
    element.GetComponent<RectTransform>()->anchoredPosition = {100, 0};
    auto& diamond = element.AddComponent<Diamond>();
    diamond.color = {0, 1, 0, 1};
    auto& button = element.AddComponent<Button>();
    button.targetGraphic = &diamond;
    button.PointerDown();
    canvas.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    BuildUiDrawList(engine(), {2560, 1440}, fonts, icons, list);  // twice the reference
    ASSERT_EQ(list.Vertices().size(), 4u);
    // The offset of 100 units is 200 pixels at this scale, which puts the centre at (1480, 720).
    // The half sizes are 200 and 100 pixels, so the bottom corner is (1480, 620) and the right one
    // (1680, 720).
    const glm::vec2 centre(1280 + 200, 720);
    EXPECT_EQ(list.Vertices()[0].position, centre + glm::vec2(0, -100));
    EXPECT_EQ(list.Vertices()[1].position, centre + glm::vec2(200, 0));
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.y, button.pressedColor.y);
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.w, 0.5f);

    // Switches off the widget alone; its object and button stay active.
    diamond.SetEnabled(false);
    BuildUiDrawList(engine(), {2560, 1440}, fonts, icons, list);
    EXPECT_TRUE(list.Vertices().empty());
}

TEST_F(UiRendererTest, TheRenderSystemDrawsCanvasesOverTheSceneInSortingOrder) {
    HeadlessRenderDevice device;
    auto& renderer = engine().Global<RenderSystem>();
    renderer.SetDevice(&device);
    auto& overlay = Make("Overlay").AddComponent<Canvas>();
    overlay.sortingOrder = 10;
    auto& top = Make("Top", &overlay.GetSceneObject());
    top.AddComponent<RectTransform>().sizeDelta = {10, 10};
    top.AddComponent<Diamond>().color = {0, 0, 1, 1};
    Element("Bottom", {10, 10}).AddComponent<Image>().color = {0, 1, 0, 1};
    // No draw list is built by hand here: the step itself must collect the canvases and leave the
    // result in LastList.
    Step();
    const ScreenDrawList& drawn = renderer.LastList().overlay;
    ASSERT_EQ(drawn.Vertices().size(), 8u) << "no camera is needed for the interface";
    EXPECT_EQ(drawn.Vertices().front().color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(drawn.Vertices().back().color, glm::vec4(0, 0, 1, 1));

    overlay.GetSceneObject().SetActive(false);
    Step();
    EXPECT_EQ(renderer.LastList().overlay.Vertices().size(), 4u);
    // The device is a local and dies before the fixture's engine, so the render system must let go
    // of it first.
    renderer.SetDevice(nullptr);
}

}  // namespace
