#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// The shipped broadside train (barrage and sticky bomb) against the rocket-pod train and then
// the jammer train (jammer and missile pod), headless. Only when the enemy AI's rule fires
// the player's abilities do they go off; the enemies use theirs either way.
TEST(AbilityBattleTest, EveryAbilityOfBothSidesGoesOffWhenThePlayersAreFiredByTheRule) {
    const std::set<std::string> allKinds{"cannonBarrage", "jammer", "missilePod", "rocketBarragePod",
                                         "stickyBomb"};
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "--player-abilities auto" : "manual, nobody at the buttons");
        testsupport::TempFolder data;
        const GameRun run =
            RunGame(std::string("--headless --content ") + RAILGUARD_SOURCE_CONTENT_DIR + " --data-dir " +
                    data.Path().string() + " --battle 4,5 --player 3 --seed 5 --seconds 300" +
                    (automatic ? " --player-abilities auto" : ""));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json line = testsupport::LastJsonLine(run);
        ASSERT_TRUE(line.is_object()) << run.output;
        ASSERT_EQ(line["waves"], 2) << line;
        std::set<std::string> kinds;
        for (const nlohmann::json& train : {line["player"], line["enemies"][0], line["enemies"][1]}) {
            const bool isPlayer = train["train"] == "preset 3";
            ASSERT_FALSE(train["abilities"].empty()) << train;
            for (const auto& [kind, count] : train["abilities"].items()) {
                kinds.insert(kind);
                if (isPlayer && !automatic) {
                    EXPECT_EQ(count, 0) << kind;
                } else {
                    EXPECT_GE(count.get<int>(), 1) << train["train"] << ": " << kind;
                }
            }
        }
        EXPECT_EQ(kinds, allKinds);
    }
}

}  // namespace
