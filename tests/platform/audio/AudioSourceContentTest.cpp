/*
 * Builds audio sources from prototypes written to a temporary folder and checks that the authored
 * fields reach the component. The prototypes come from that folder, while clips and mixer groups
 * come from the game's own sounds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AudioFixture.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "support/TempContent.h"

namespace {

class AudioSourceContentTest : public testsupport::AudioFixture {
protected:
    void SetUp() override {
        // Set before a prototype is built, because the source looks up its clip and group by name
        // in here.
        audio().SetContentFolder(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds");
        content_.Write("prototypes/Music.json",
                       R"({"type": "Prototype", "root": {"name": "Music", "components": [
            {"type": "AudioSource", "clip": "TapCommon", "output": "Music", "volume": 3, "loop": true,
             "playOnStart": true}]}})");
        content_.Write("prototypes/Lost.json",
                       R"({"type": "Prototype", "root": {"name": "Lost", "components": [
            {"type": "AudioSource", "clip": "TapCommon", "output": "Radio"}]}})");
        // Loaded only after both files are written, so that it finds them.
        assets_ = platform::AssetDatabase::Load(content_.Root());
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
    }
    testsupport::TempContent content_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

TEST_F(AudioSourceContentTest, AnAuthoredSourceFindsItsClipAndGroupAndPlaysOnStart) {
    auto& source =
        assets_->Get<platform::Prototype>("prototypes/Music")->Instantiate<platform::AudioSource>(engine());
    ASSERT_TRUE(source.Clip());
    EXPECT_EQ(source.OutputGroup(), audio().Mixer().FindGroup("Music"));
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);  // authored 3, clamped like any other setting
    EXPECT_TRUE(source.Loop());
    // Building the source does not start it; the flag takes effect when the component starts in
    // this frame.
    Step();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceContentTest, AnUnknownGroupIsLoggedAndTheSourceFeedsTheMaster) {
    auto& source =
        assets_->Get<platform::Prototype>("prototypes/Lost")->Instantiate<platform::AudioSource>(engine());
    // A wrong group name costs only the routing: the source is still built.
    EXPECT_EQ(source.OutputGroup(), nullptr);
    EXPECT_TRUE(logCapture.HasError("no mixer group 'Radio'"));
}

}  // namespace
