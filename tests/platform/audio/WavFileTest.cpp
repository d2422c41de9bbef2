/*
 * Checks that WAV files survive a round trip through writing and reading, that bad input is
 * refused, and that the audio system can render its mix into such a file. The file tests work on
 * plain sample lists; the mix tests play sources through the audio fixture first. Rendering to a
 * file consumes playback time just as rendering to a buffer does, so the sources' state is checked
 * afterwards.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "AudioFixture.h"
#include "platform/audio/WavFile.h"

namespace {

// Works only inside a running test, as there is no current test to take the name from elsewhere.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("railguard_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            name);
}

TEST(WavFile, WritesSixteenBitFramesThatReadBackInMonoAndStereo) {
    for (const int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const auto file = TempFile("tone.wav");
        std::vector<float> samples(1000);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // In stereo the even samples are the left channel, the odd ones the right.
            samples[i] = (i % 2 == 0 ? 0.9f : -0.3f) * std::sin(static_cast<float>(i) * 0.05f);
        }
        samples[10] = 3.0f;           // out of range: clipped
        samples[11] = std::nanf("");  // not a number: silence
        ASSERT_TRUE(platform::WavFile::Write(file, samples, 22050, channels));
        // A header of 44 bytes and 1000 samples of 2 bytes. The size is the same for both channel
        // counts because the list holds the samples of both channels together.
        EXPECT_EQ(std::filesystem::file_size(file), 44u + 2000u);
        platform::WavFile::Data data;
        ASSERT_TRUE(platform::WavFile::Read(file, data));
        EXPECT_EQ(data.sampleRate, 22050);
        EXPECT_EQ(data.channels, channels);
        ASSERT_EQ(data.Frames(), samples.size() / static_cast<std::size_t>(channels));
        // Reads the last channel of frame 250: samples[250] in mono, samples[501] in stereo. The
        // tolerance covers the rounding to 16 bits, whose steps are about 3e-5.
        EXPECT_NEAR(data.At(250, channels - 1), samples[250 * channels + channels - 1], 1e-4f);
        EXPECT_FLOAT_EQ(data.samples[10], 1.0f);
        EXPECT_EQ(data.samples[11], 0.0f);
        std::filesystem::remove(file);
    }
}

TEST(WavFile, RefusesWhatIsNotAWavAndReportsUnwritablePaths) {
    testsupport::LogCapture log;
    const auto file = TempFile("junk.wav");
    // Begins with the right four letters, so a reader that looked no further would accept it.
    std::ofstream(file) << "RIFF this is not";
    platform::WavFile::Data data;
    EXPECT_FALSE(platform::WavFile::Read(file, data));
    EXPECT_FALSE(platform::WavFile::Read(TempFile("missing.wav"), data));
    EXPECT_FALSE(platform::WavFile::Write("/nonexistent-folder/x.wav", std::vector<float>(4), 44100, 2));
    // Zero channels cannot form a frame, so the write is refused although the path is usable.
    EXPECT_FALSE(platform::WavFile::Write(TempFile("none.wav"), std::vector<float>(4), 44100, 0));
    EXPECT_TRUE(log.HasError("Cannot write"));
    std::filesystem::remove(file);
}

class MixToWav : public testsupport::AudioFixture {};

TEST_F(MixToWav, RendersTheNextSecondsOfTheMixAndMovesPlaybackOn) {
    auto& a = Source("A", Constant(10.0f, 0.25f));
    auto& b = Source("B", Constant(0.5f, 0.25f));
    a.Play();
    b.Play();
    const auto file = TempFile("mix.wav");
    // One second outlasts B, which is 0.5 s long, so a single file shows both the sum and A alone.
    ASSERT_TRUE(audio().RenderToWav(file, 1.0f));
    platform::WavFile::Data data;
    ASSERT_TRUE(platform::WavFile::Read(file, data));
    EXPECT_EQ(data.channels, 2);
    ASSERT_EQ(data.Frames(), static_cast<std::size_t>(kRate));
    for (int channel : {0, 1}) {
        // A quarter of a second in, 0.25 + 0.25 = 0.5; at three quarters only A's 0.25 is left.
        EXPECT_NEAR(data.At(kRate / 4, channel), 0.5f, 1e-3f);       // both
        EXPECT_NEAR(data.At(3 * kRate / 4, channel), 0.25f, 1e-3f);  // B has ended
    }
    EXPECT_NEAR(a.Time(), 1.0f, 1e-3f);
    EXPECT_FALSE(b.IsPlaying());
    std::filesystem::remove(file);
}

// The 32 voices add up to 32 * 0.9 = 28.8. The output has to stay within 1 yet above 0.95, so
// turning the whole mix far down would fail as well.
TEST_F(MixToWav, ManyLoudVoicesAreKeptUnderFullScale) {
    for (int i = 0; i < 32; ++i) {
        Source(fmt::format("V{}", i), Constant(1.0f, 0.9f)).Play();
    }
    std::vector<float> out(512 * platform::AudioSystem::kChannels);
    audio().Render(out.data(), 512);
    // Samples 200 and 201 are the left and right channels of frame 100.
    for (float sample : {out[200], out[201]}) {
        EXPECT_LE(sample, 1.0f);
        EXPECT_GT(sample, 0.95f);
    }
}

}  // namespace
