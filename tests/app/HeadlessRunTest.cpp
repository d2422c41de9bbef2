/*
 * Starts the real program for a short run and checks its exit status, its frame count and the log
 * it leaves in the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

TEST(HeadlessRunTest, BootsRunsTheGivenFramesAndExitsCleanly) {
    testsupport::TempFolder data;
    const GameRun run = RunGame("--headless --frames 30 --seed 4 --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("after 30 frames"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "railguard.log"));
}

TEST(HeadlessRunTest, UsageErrorsExitNonZeroWithAMessage) {
    const GameRun run = RunGame("--frames 0");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("--frames"), std::string::npos) << run.output;
    // Asking for the version also ends without playing, but it is no error and so keeps status 0.
    EXPECT_EQ(RunGame("--version").exitCode, 0);
}

}  // namespace
