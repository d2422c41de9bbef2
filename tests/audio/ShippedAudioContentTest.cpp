/*
 * Loads the content folder of the source tree, builds the audio manager from its prototype there,
 * and checks that three music tracks lead to loaded clips and that a track and an effect start
 * without a logged error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "support/EngineFixture.h"

namespace {

class ShippedAudioContentTest : public testsupport::EngineFixture {};

TEST_F(ShippedAudioContentTest, TheShippedManagerHasEveryTrackAndEffectTheGameAsksFor) {
    const std::filesystem::path content = RAILGUARD_SOURCE_CONTENT_DIR;
    auto& audio = engine().Global<platform::AudioSystem>();
    // Clips are found under this folder, so it is set before the manager is built or asked for a
    // track.
    audio.SetContentFolder(content / "sounds");
    const auto assets = platform::AssetDatabase::Load(content);
    ASSERT_TRUE(assets->Ok());
    auto& manager = assets->Get<platform::Prototype>("prototypes/AudioManager")
                        ->Instantiate<railguard::AudioManager>(engine());
    for (const char* track : {"Main", "Hangar", "Battle"}) {
        const railguard::AudioData* data = manager.GetMusic(track);
        // ASSERT rather than EXPECT, since the next line reads through the pointer.
        ASSERT_NE(data, nullptr) << track;
        EXPECT_NE(audio.Library().Get(data->clip), nullptr) << track;
    }
    manager.PlayMusic("Main");
    EXPECT_TRUE(manager.ActiveSource()->IsPlaying());
    EXPECT_EQ(manager.ActiveSource()->OutputGroup(), audio.Mixer().FindGroup("Music"));
    manager.PlaySound("TapCommon", nullptr);
    ASSERT_NE(manager.AudioSourcesPool(), nullptr);
    // One effect has been played, and the pool holds one source: the music started above adds none
    // to it.
    EXPECT_EQ(manager.AudioSourcesPool()->CountAll(), 1);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logCapture.errors.empty()) << logCapture.errors.front();
}

}  // namespace
