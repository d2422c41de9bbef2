/*
 * Compares the summary that --simulate prints with battles fought one at a time, and checks its
 * statistics, ability counts and argument handling. Each test starts the game on the shipped
 * content through one fixture helper and reads the last JSON line of the output. Simulated battles
 * use the seeds from 1 up to the number of runs, which lets a lone --headless run with the same
 * seed serve as the reference. Damage is cross-checked by adding up the module rows and comparing
 * them with the train totals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

class SimulateCommandTest : public ::testing::Test {
protected:
    GameRun Game(const std::string& arguments) const {
        return RunGame("--content " + std::string(RAILGUARD_SOURCE_CONTENT_DIR) + " --data-dir " +
                       data_.Path().string() + " " + arguments);
    }

private:
    testsupport::TempFolder data_;
};

// Each seed's battle is the battle a lone --battle run with that seed fights, however many
// run at once; the summary counts exactly those battles.
TEST_F(SimulateCommandTest, EverySeedFightsAsAloneWhateverTheJobs) {
    // Has to equal the 3 written in both commands below, since it sets how many lone battles are
    // replayed against the summary.
    constexpr int kRuns = 3;
    const GameRun one = Game("--simulate 3 --battle 0 --jobs 1");
    const GameRun all = Game("--simulate 3 --battle 0 --jobs 3");
    ASSERT_EQ(one.exitCode, 0) << one.output;
    ASSERT_EQ(all.exitCode, 0) << all.output;
    const nlohmann::json serial = testsupport::LastJsonLine(one);
    const nlohmann::json parallel = testsupport::LastJsonLine(all);
    ASSERT_TRUE(serial.is_object()) << one.output;
    EXPECT_EQ(serial["jobs"], 1);
    EXPECT_EQ(parallel["jobs"], 3);
    // Fields are compared one by one because the two summaries rightly differ in "jobs". Equal
    // "battles" arrays also show that the order follows the seeds and not which worker finished
    // first.
    EXPECT_EQ(serial["battles"], parallel["battles"]);
    EXPECT_EQ(serial["modules"], parallel["modules"]);
    EXPECT_EQ(serial["battleSeconds"], parallel["battleSeconds"]);

    int wins = 0;
    double playerDamage = 0.0;
    for (int seed = 1; seed <= kRuns; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GameRun alone = Game("--headless --battle 0 --seed " + std::to_string(seed));
        ASSERT_EQ(alone.exitCode, 0) << alone.output;
        const nlohmann::json line = testsupport::LastJsonLine(alone);
        // Seeds start at 1 and the array at 0, so seed 3 is found at index 2.
        const nlohmann::json& battle = serial["battles"][seed - 1];
        EXPECT_EQ(battle["seed"], seed);
        EXPECT_EQ(battle["result"], line["result"]);
        EXPECT_DOUBLE_EQ(battle["simulatedSeconds"].get<double>(), line["simulatedSeconds"].get<double>());
        wins += line["result"] == "win";
        // What the player's modules dealt is what the enemy trains took.
        double dealt = 0.0;
        for (const auto& module : line["modules"]) {
            if (module["side"] == "player") {
                dealt += module["damageDealt"].get<double>();
                // One shot can count as at most one hit, so a larger hit count would mean that
                // hits are counted twice or credited to the wrong module.
                EXPECT_LE(module["hits"].get<int>(), module["shots"].get<int>()) << module;
            }
        }
        EXPECT_DOUBLE_EQ(dealt, line["player"]["damageDealt"].get<double>());
        playerDamage += dealt;
    }
    EXPECT_EQ(serial["runs"], kRuns);
    EXPECT_EQ(serial["wins"], wins);
    double summed = 0.0;
    for (const auto& module : serial["modules"]) {
        if (module["side"] == "player") {
            summed += module["damageDealt"].get<double>();
        }
    }
    // The summary's rows add up each module over all runs, so their sum must match the three lone
    // battles together.
    EXPECT_DOUBLE_EQ(summed, playerDamage);
}

// The 95% Wilson interval of the win rate, against values worked out by hand.
TEST_F(SimulateCommandTest, WinRateIntervalIsWilsons) {
    const GameRun run = Game("--simulate 4 --scenario 0 --jobs 4");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json summary = testsupport::LastJsonLine(run);
    ASSERT_TRUE(summary.is_object()) << run.output;
    // Wilson, z = 1.96, n = 4: 0 -> [0, .490], 1 -> [.046, .699], 2 -> [.150, .850],
    // 3 -> [.301, .954], 4 -> [.510, 1].
    const double low[] = {0.0, 0.0456, 0.1500, 0.3006, 0.5101};
    // The interval is symmetric: high[w] is 1 - low[4 - w], so 1 win gives 1 - 0.3006 = 0.6994.
    // For 2 wins the centre is 0.5 and the half-width about 0.35, giving 0.15 to 0.85.
    const double high[] = {0.4899, 0.6994, 0.8500, 0.9544, 1.0};
    const int wins = summary["wins"].get<int>();
    // Both bounds are asserted because wins indexes the five-entry tables, and any count from 0 to
    // 4 is an acceptable outcome here.
    ASSERT_GE(wins, 0);
    ASSERT_LE(wins, 4);
    EXPECT_NEAR(summary["winRateInterval95"][0].get<double>(), low[wins], 5e-4) << summary;
    EXPECT_NEAR(summary["winRateInterval95"][1].get<double>(), high[wins], 5e-4) << summary;
    EXPECT_DOUBLE_EQ(summary["winRate"].get<double>(), wins / 4.0);
}

// Every battle of the simulation gets the player's ability rule, and what a carriage's own
// ability deals is counted beside the modules: the ability train uses its abilities only under
// the enemy AI's rule, and every bomb it throws is a shot of its carriage.
TEST_F(SimulateCommandTest, PlayerAbilitiesReachEveryBattleAndAreCounted) {
    const auto bombShots = [](const nlohmann::json& summary) {
        for (const auto& module : summary["modules"]) {
            if (module["side"] == "player" && module["module"] == "Limpet Car ability") {
                return module["shots"].get<int>();
            }
        }
        // A carriage whose ability was never used may have no row at all, so a missing row counts
        // as zero shots. The comparison below treats a missing "stickyBomb" count the same way.
        return 0;
    };
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "--player-abilities auto" : "manual");
        const GameRun run = Game(std::string("--simulate 2 --battle 0 --player 3 --jobs 2") +
                                 (automatic ? " --player-abilities auto" : ""));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json summary = testsupport::LastJsonLine(run);
        ASSERT_TRUE(summary.is_object()) << run.output;
        int uses = 0;
        for (const auto& [kind, count] : summary["playerAbilities"].items()) {
            uses += count.get<int>();
        }
        if (automatic) {
            // The total covers both battles, so 2 means one use per battle on average, not a
            // guarantee for each of them.
            EXPECT_GE(uses, 2) << summary["playerAbilities"];
        } else {
            EXPECT_EQ(uses, 0) << summary["playerAbilities"];
        }
        EXPECT_EQ(bombShots(summary), summary["playerAbilities"].value("stickyBomb", 0))
            << summary["modules"];
    }

    const GameRun alone = Game("--headless --battle 0 --player 3 --player-abilities auto --seed 2");
    ASSERT_EQ(alone.exitCode, 0) << alone.output;
    const nlohmann::json line = testsupport::LastJsonLine(alone);
    double dealt = 0.0;
    for (const auto& module : line["modules"]) {
        if (module["side"] == "player") {
            dealt += module["damageDealt"].get<double>();
        }
    }
    // Holds only if the damage of the carriage abilities has rows of its own in "modules"; without
    // them the sum would fall short of the train's total.
    EXPECT_DOUBLE_EQ(dealt, line["player"]["damageDealt"].get<double>()) << line["modules"];
}

TEST_F(SimulateCommandTest, BadRequestsAreRefusedOrClamped) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* said;
    };
    const Case cases[] = {
        {"--simulate 0 --battle 0", 2, "RUNS must be at least 1"},
        {"--simulate -3 --battle 0", 2, "RUNS must be at least 1"},
        {"--simulate 2", 2, "needs --battle or --scenario"},
        {"--simulate 2 --battle 0 --jobs 0", 2, "J must be at least 1"},
        {"--battle 0 --jobs 2", 2, "--jobs needs --simulate"},
        {"--simulate 2 --battle 0 --seed 3", 2, "--seed"},
        {"--simulate 2 --battle 0 --seconds 5", 2, "--seconds"},
        {"--simulate 2 --battle 99", 2, "no train preset \"99\""},
        {"--simulate 2 --scenario 99", 2, "--scenario 99"},
        // More jobs than runs fights them all at once.
        {"--simulate 2 --battle 0 --jobs 64", 0, "\"jobs\":2"},
    };
    // Refusals exit with 2, while the oversized job count is lowered to the number of runs,
    // min(64, 2) = 2, and succeeds. Its expected text has no space after the colon, so it also
    // relies on the summary being printed as compact JSON.
    for (const Case& c : cases) {
        const GameRun run = Game(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << '\n' << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << c.arguments << '\n' << run.output;
    }
}

}  // namespace
