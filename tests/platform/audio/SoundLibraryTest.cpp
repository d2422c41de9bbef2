#include <gtest/gtest.h>

#include <filesystem>

#include "AudioFixture.h"

namespace {

const std::filesystem::path kSounds = std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds";

// A run that outputs no sound (the null device) plays clips by their length alone; their
// samples are made only once something mixes them.
class LazySynthesis : public testsupport::AudioFixture {};

TEST_F(LazySynthesis, ANullDevicePlaysAClipByItsLengthWithoutMakingItsSamples) {
    audio().SetContentFolder(kSounds);
    const auto clip = audio().Library().Get("Battle");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->Rendered());
    EXPECT_GT(clip->Length(), 8.0f) << "the length is known before the samples";

    auto& source = Source("music", clip);
    source.SetLoop(true);
    source.Play();
    Frames(30);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 30 * kFrame, 0.05f);
    EXPECT_FALSE(clip->Rendered());

    float block[2 * 256];  // stereo
    audio().Render(block, 256);
    EXPECT_TRUE(clip->Rendered()) << "mixing needs the samples";
    EXPECT_EQ(clip->Samples().size(), clip->SampleCount());
}

}  // namespace
