#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;
using testsupport::RunGameWith;

struct UsageCase {
    const char* arguments;
    const char* named;  // what the message must mention
};

// Values that used to be taken and then ran for ever, and plain mistakes: all are refused
// before the game starts, with the exit status command-line programs use for misuse.
TEST(CommandLineTest, UsageErrorsExitWithStatusTwoAndNameTheOption) {
    const UsageCase cases[] = {
        {"--headless --seconds inf", "--seconds"},
        {"--headless --seconds -inf", "--seconds"},
        {"--headless --seconds nan", "--seconds"},
        {"--headless --seconds 1e400", "--seconds"},
        {"--headless --seconds -1", "--seconds"},
        {"--headless --seconds 0", "--seconds"},
        {"--headless --seconds 2s", "--seconds"},
        {"--headless --frames 99999999999999999999", "--frames"},
        {"--headless --frames 18446744073709551617", "--frames"},
        {"--headless --frames 0", "--frames"},
        {"--headless --frames -3", "--frames"},
        {"--headless --frames 1.5", "--frames"},
        {"--headless --frames 1e3", "--frames"},
        {"--headless --no-such-option", "--no-such-option"},
        {"--headless --frames", "--frames"},
        {"--size 0x10", "--size"},
        {"--headless --screenshot /tmp/x.png", "--screenshot"},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Bounded, so that a value taken by mistake fails the test instead of running for ever.
        const GameRun run = RunGameWith("timeout 30", c.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
}

TEST(CommandLineTest, HelpAndVersionSucceed) {
    const GameRun help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--seconds"), std::string::npos) << help.output;
    const GameRun version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.output.find("railguard"), std::string::npos) << version.output;
}

}  // namespace
