/*
 * Builds a small screen from a prototype written to a temporary folder and drives its demo
 * component with pointer clicks and fixed time steps. The tests read the results from the
 * components that the demo's references point to: the label text, the sound sources and the fill
 * of the bar. The set-up already advances time by one step, so a test starts 0.1 seconds into the
 * screen's life.
 */
#include <gtest/gtest.h>

#include <memory>

#include "demo/UiDemo.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

// The tests depend on the numbers here: barSeconds and musicFadeSeconds decide how many 0.1 second
// frames they wait, and the music's volume of 0.8 is the level it must return to.
constexpr const char* kScreen = R"({"type": "Prototype", "root": {
  "name": "Demo",
  "components": [{"type": "Canvas"},
                 {"type": "UiDemo", "button": {"path": "Button", "component": "Button"},
                  "counter": {"path": "Button/Label", "component": "Text"},
                  "musicToggle": {"path": "Toggle", "component": "Toggle"},
                  "bar": {"path": "Bar", "component": "Image"},
                  "tapSound": {"path": "", "component": "AudioSource"}, "music": {"path": "Music", "component": "AudioSource"},
                  "barSeconds": 1, "musicFadeSeconds": 0.5},
                 {"type": "AudioSource", "clip": "TapCommon", "output": "SFX"}],
  "children": [
    {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Tap"}]}]},
    {"name": "Toggle", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle"}]},
    {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "filled": true, "fillAmount": 0}]},
    {"name": "Music", "components": [{"type": "AudioSource", "clip": "TapCommon", "output": "Music", "loop": true,
                                      "playOnStart": true, "volume": 0.8}]}
  ]}})";

class UiDemoTest : public testsupport::EngineFixture {
protected:
    // The sounds come from the source content and only the screen is written here. A failed
    // assertion in SetUp makes GoogleTest skip the test body, so demo_ is not used while it is
    // still null.
    void SetUp() override {
        engine().Global<platform::AudioSystem>().SetContentFolder(
            std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds");
        content_.Write("prototypes/Demo.json", kScreen);
        assets_ = platform::AssetDatabase::Load(content_.Root());
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
        demo_ =
            &assets_->Get<platform::Prototype>("prototypes/Demo")->Instantiate<railguard::UiDemo>(engine());
        Step(0.1f);
    }
    testsupport::TempContent content_;
    std::unique_ptr<platform::AssetDatabase> assets_;
    railguard::UiDemo* demo_ = nullptr;
};

TEST_F(UiDemoTest, TheButtonPlaysTheTapSoundAndCountsTaps) {
    demo_->button->PointerClick();
    demo_->button->PointerClick();
    EXPECT_TRUE(demo_->tapSound->IsPlaying());
    EXPECT_EQ(demo_->counter->text, "Taps: 2");
}

TEST_F(UiDemoTest, TheToggleFadesTheMusicOutAndBackIn) {
    EXPECT_TRUE(demo_->music->IsPlaying());
    demo_->musicToggle->PointerClick();  // off
    // Six frames of 0.1 seconds make 0.6 seconds, just past the 0.5 second fade.
    Frames(6, 0.1f);
    EXPECT_FLOAT_EQ(demo_->music->Volume(), 0.0f);
    demo_->musicToggle->PointerClick();  // on again
    Frames(6, 0.1f);
    EXPECT_FLOAT_EQ(demo_->music->Volume(), 0.8f);
}

TEST_F(UiDemoTest, TheBarFillsAndEmptiesOverAndOver) {
    float highest = 0.0f;
    // Ten steps span the full barSeconds of 1. The highest value is kept because the bar may
    // already have turned by the last step.
    for (int i = 0; i < 10; ++i) {
        Step(0.1f);
        highest = std::max(highest, demo_->bar->FillAmount());
    }
    EXPECT_FLOAT_EQ(highest, 1.0f);
    Frames(6, 0.1f);
    EXPECT_LT(demo_->bar->FillAmount(), 0.9f);  // on its way down again
}

}  // namespace
