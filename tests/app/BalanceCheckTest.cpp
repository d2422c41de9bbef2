#include <gtest/gtest.h>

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
// The full table holds every battle in 40-80% over 200 seeds without abilities and at 90% or
// more with them; a sample of eight outside 2-7 wins, or under 7 wins with abilities, means
// the curve has broken, not that the sample was unlucky.
constexpr int kLeastWins = 2;
constexpr int kMostWins = 7;
constexpr int kLeastWinsWithAbilities = 7;

class BalanceCheckTest : public ::testing::TestWithParam<const char*> {
protected:
    nlohmann::json Simulate(const std::string& extra) const {
        const GameRun run = RunGame(std::string("--content ") + RAILGUARD_SOURCE_CONTENT_DIR +
                                    " --data-dir " + data_.Path().string() + " --simulate " +
                                    std::to_string(kSampleRuns) + " --jobs 4 " + GetParam() + extra);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        nlohmann::json summary = testsupport::LastJsonLine(run);
        EXPECT_TRUE(summary.is_object()) << run.output;
        return summary;
    }

private:
    testsupport::TempFolder data_;
};

// Every scenario, and the free mode's sample draw for the hangar-upgraded train, stays a
// battle the player can both lose and win without abilities, is won with abilities used as
// the enemy AI uses them, and ends.
TEST_P(BalanceCheckTest, TheBattleStaysOpenAndTheAbilitiesWinIt) {
    const nlohmann::json plain = Simulate("");
    ASSERT_TRUE(plain.is_object());
    EXPECT_EQ(plain["timeouts"], 0) << plain["battles"];
    EXPECT_GE(plain["wins"].get<int>(), kLeastWins) << plain["battles"];
    EXPECT_LE(plain["wins"].get<int>(), kMostWins) << plain["battles"];

    const nlohmann::json mirrored = Simulate(" --player-abilities auto");
    ASSERT_TRUE(mirrored.is_object());
    EXPECT_EQ(mirrored["timeouts"], 0) << mirrored["battles"];
    EXPECT_GE(mirrored["wins"].get<int>(), kLeastWinsWithAbilities) << mirrored["battles"];
}

INSTANTIATE_TEST_SUITE_P(Curve, BalanceCheckTest,
                         ::testing::Values("--scenario 0", "--scenario 1", "--scenario 2", "--scenario 3",
                                           "--scenario 4", "--scenario 5", "--battle 16,10,15 --player 19"));

}  // namespace
