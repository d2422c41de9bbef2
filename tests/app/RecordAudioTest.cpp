#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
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
    ASSERT_TRUE(platform::WavFile::Read(file, wav));
    EXPECT_EQ(wav.sampleRate, platform::AudioSystem::kSampleRate);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_NEAR(static_cast<double>(wav.samples.size()) / wav.sampleRate, 1.0, 1e-3);  // 60 frames of 1/60 s
}

TEST(RecordAudio, AnUnwritableFileFailsTheRun) {
    testsupport::TempFolder folder;
    const std::string command = std::string(RAILGUARD_BINARY) + " --headless --frames 2 --data-dir " +
                                folder.Path().string() + " --record-audio " +
                                (folder.Path() / "no-such-folder" / "run.wav").string() + " > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
