#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// The seeds the sample fights; tools/balance-table fights 200 for the table in the content's
// README. Battles are decided by the seed, so the sample gives the same wins every run.
constexpr int kSampleRuns = 8;
// The full table holds every battle in 40-80% over 200 seeds; a sample of eight outside 2-7
// wins means the curve has broken, not that the sample was unlucky.
constexpr int kLeastWins = 2;
constexpr int kMostWins = 7;

class BalanceCheckTest : public ::testing::TestWithParam<const char*> {};

// Every scenario, and the free mode's sample draw for the hangar-upgraded train, stays a
// battle the player can both lose and win without abilities, and every one ends.
TEST_P(BalanceCheckTest, TheBattleStaysOpen) {
    testsupport::TempFolder data;
    const GameRun run = RunGame(std::string("--content ") + RAILGUARD_SOURCE_CONTENT_DIR + " --data-dir " +
                                data.Path().string() + " --simulate " + std::to_string(kSampleRuns) +
                                " --jobs 4 " + GetParam());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(run.output);
    std::string line, last;
    while (std::getline(lines, line)) {
        if (!line.empty()) {
            last = line;
        }
    }
    const nlohmann::json summary = nlohmann::json::parse(last, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << run.output;
    EXPECT_EQ(summary["timeouts"], 0) << summary["battles"];
    EXPECT_GE(summary["wins"].get<int>(), kLeastWins) << summary["battles"];
    EXPECT_LE(summary["wins"].get<int>(), kMostWins) << summary["battles"];
}

INSTANTIATE_TEST_SUITE_P(Curve, BalanceCheckTest,
                         ::testing::Values("--scenario 0", "--scenario 1", "--scenario 2", "--scenario 3",
                                           "--scenario 4", "--scenario 5", "--battle 11,14,16 --player 19"));

}  // namespace
