/*
 * Runs the game without a window, has it record its sound to a WAV file, and reads that file back
 * to check length, format and stereo placement. The game's own output is discarded, so the exit
 * status of the shell command and the recorded samples are the evidence. Each test works in a
 * temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
#include "support/TempContent.h"
#include "support/TempFolder.h"

namespace {

TEST(RecordAudio, TheGameWritesTheMixOfItsRunToAWav) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "run.wav";
    const std::string command =
        std::string(RAILGUARD_BINARY) + " --headless --frames 60 --seed 1 --data-dir " +
        (folder.Path() / "data").string() + " --record-audio " + file.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    platform::WavFile::Data wav;
    // Asserted because the checks after it use the header and divide by the sample rate, which
    // mean nothing if the read failed.
    ASSERT_TRUE(platform::WavFile::Read(file, wav));
    EXPECT_EQ(wav.sampleRate, platform::AudioSystem::kSampleRate);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_NEAR(static_cast<double>(wav.Frames()) / wav.sampleRate, 1.0, 1e-3);  // 60 frames of 1/60 s
}

// A looping sound 10 m to the right of the listener, close enough not to fade with distance.
constexpr const char* kPanScene = R"({"type": "Scene", "objects": [
    {"name": "Ear", "components": [{"type": "AudioListener"}]},
    {"name": "Engine", "position": [10, 0, 0], "components": [{"type": "AudioSource",
        "clip": "TrainRunning", "loop": true, "playOnStart": true, "spatialBlend": 1,
        "minDistance": 50, "maxDistance": 100}]}]})";

TEST(RecordAudio, APositionalSoundIsRecordedOnItsSide) {
    testsupport::TempContent content;
    content.CopyFrom(RAILGUARD_SOURCE_CONTENT_DIR);
    content.Write("scenes/pan-test.json", kPanScene);
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "run.wav";
    const std::string command = std::string(RAILGUARD_BINARY) + " --headless --frames 30 --content " +
                                content.Root().string() + " --scene pan-test --data-dir " +
                                folder.Path().string() + " --record-audio " + file.string() +
                                " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    platform::WavFile::Data wav;
    ASSERT_TRUE(platform::WavFile::Read(file, wav));
    ASSERT_EQ(wav.channels, 2);
    double left = 0.0, right = 0.0;
    for (std::size_t i = 0; i < wav.Frames(); ++i) {
        // Squares are summed because samples swing around zero and a plain sum would cancel out
        // even for a loud sound.
        left += wav.At(i, 0) * wav.At(i, 0);
        right += wav.At(i, 1) * wav.At(i, 1);
    }
    EXPECT_GT(right, 1.0) << "the sound is heard";
    // Energy goes with the square of amplitude, so 1% of the energy means the left side is below a
    // tenth of the right side's level. The check above keeps a nearly silent recording from
    // passing on the ratio alone.
    EXPECT_LT(left, 0.01 * right);
}

TEST(RecordAudio, AnUnwritableFileFailsTheRun) {
    testsupport::TempFolder folder;
    const std::string command = std::string(RAILGUARD_BINARY) + " --headless --frames 2 --data-dir " +
                                folder.Path().string() + " --record-audio " +
                                (folder.Path() / "no-such-folder" / "run.wav").string() + " > /dev/null 2>&1";
    // The parent folder is never created, so the WAV cannot be opened, and the run must report
    // that in its status.
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
