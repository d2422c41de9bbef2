#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

// Runs the real game binary; the arguments are fixed by the test, never from outside.
RunResult RunGame(const std::string& arguments) {
    const std::string command = std::string(RAILGUARD_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return {-1, "popen failed"};
    }
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(HeadlessRunTest, BootsRunsTheGivenFramesAndExitsCleanly) {
    testsupport::TempFolder data;
    const RunResult run = RunGame("--headless --frames 30 --seed 4 --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("after 30 frames"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "railguard.log"));
}

TEST(HeadlessRunTest, UsageErrorsExitNonZeroWithAMessage) {
    const RunResult run = RunGame("--frames 0");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("--frames"), std::string::npos) << run.output;
    EXPECT_EQ(RunGame("--version").exitCode, 0);
}

}  // namespace
