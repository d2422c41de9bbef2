/*
 * Takes a UI screen from JSON text to drawn geometry, and checks what a bad enum name reports.
 * SetUp writes the screen into temporary content and loads it; the first test then clones it,
 * looks up the button by path, hit-tests a tap and builds a draw list with the game's own font and
 * icon tables. The second test loads separate content of its own, so its error does not touch the
 * valid screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/UiRenderer.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

// A small screen as a prototype: a canvas, a rounded button with a label, a radial cooldown.
constexpr const char* kScreen = R"({"type": "Prototype", "root": {
  "name": "Screen",
  "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}],
  "children": [
    {"name": "Fire",
     "components": [
       {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
        "anchoredPosition": [-40, 40], "sizeDelta": [200, 80]},
       {"type": "Image", "shape": "Rounded", "cornerRadius": 16, "color": [0.9, 0.4, 0.1, 1]},
       {"type": "Button", "targetGraphic": {"path": "Fire", "component": "Image"}}],
     "children": [
       {"name": "Label", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         {"type": "Text", "text": "FIRE", "fontSize": 36, "alignment": "MiddleCenter", "raycastTarget": false}]}]},
    {"name": "Cooldown", "components": [
      {"type": "RectTransform", "sizeDelta": [64, 64]},
      {"type": "Image", "shape": "Icon", "icon": "cannon", "filled": true, "fillMethod": "Radial", "fillAmount": 0.5}]}
  ]}})";

class UiContentTest : public testsupport::EngineFixture {
protected:
    // The file has to be written before Load, which reads the folder. The message after the
    // assertion is only evaluated when it fails, so front() is not called on an empty error list.
    void SetUp() override {
        content_.Write("prototypes/ui/Screen.json", kScreen);
        assets_ = platform::AssetDatabase::Load(content_.Root());
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
    }
    testsupport::TempContent content_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

TEST_F(UiContentTest, AnAuthoredScreenClonesDrawsAndTakesTaps) {
    auto& screen = assets_->Get<platform::Prototype>("prototypes/ui/Screen")->Instantiate(engine());
    auto* fire = screen.GetTransform().Find("Fire");
    ASSERT_NE(fire, nullptr);
    auto* button = fire->GetSceneObject().GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    // The JSON names its target by path, and the reference must resolve to the image of this
    // clone.
    EXPECT_EQ(button->targetGraphic.Get(), fire->GetSceneObject().GetComponent<platform::Image>());
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });

    // The label does not catch the pointer, so a tap on it lands on the button's image.
    platform::Graphic* hit = platform::TopmostGraphicAt(engine(), {1280 - 40 - 100, 40 + 40}, {1280, 720});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->GetSceneObject(), &fire->GetSceneObject());

    platform::FontLibrary fonts;
    fonts.LoadTable(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "ui" / "fonts.json");
    platform::IconLibrary icons;
    icons.Load(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "ui" / "icons.json");
    platform::ScreenDrawList list;
    platform::BuildUiDrawList(engine(), {1280, 720}, fonts, icons, list);
    bool textDrawn = false;
    for (const auto& batch : list.Batches()) {
        textDrawn |= batch.atlas != nullptr;
    }
    EXPECT_TRUE(textDrawn);
    // The four letters of the label give just 16 vertices as quads; the rest has to come from the
    // rounded button and the icon.
    EXPECT_GT(list.Vertices().size(), 50u);
    EXPECT_EQ(screen.GetTransform()
                  .Find("Cooldown")
                  ->GetSceneObject()
                  .GetComponent<platform::Image>()
                  ->FillAmount(),
              0.5f);
}

TEST_F(UiContentTest, UnknownEnumNamesAreContentErrors) {
    testsupport::TempContent broken;
    broken.Write("prototypes/Bad.json", R"({"type": "Prototype", "root": {"name": "Bad", "components": [
        {"type": "Image", "shape": "Hexagon"}]}})");
    const auto assets = platform::AssetDatabase::Load(broken.Root());
    // Stops the test here if loading succeeded, since front() below needs at least one error.
    ASSERT_FALSE(assets->Ok());
    const std::string message = assets->Errors().front().ToString();
    // The message must lead an author to the exact field: component 0 of the root, key shape.
    EXPECT_NE(message.find("/root/components/0/shape"), std::string::npos) << message;
    EXPECT_NE(message.find("Rounded"), std::string::npos) << message;  // the valid choices are listed
}

}  // namespace
