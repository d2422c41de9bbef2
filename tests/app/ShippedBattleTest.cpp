#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// The shipped trains, as the battle places them side by side, must be able to hurt each
// other: a gun that cannot bring its muzzle onto the other train leaves a battle that never
// ends. A real fight of two armed trains is over in well under two simulated minutes.
TEST(ShippedBattleTest, ArmedTrainsFightToAResult) {
    testsupport::TempFolder data;
    const GameRun run = RunGame(std::string("--headless --content ") + RAILGUARD_SOURCE_CONTENT_DIR +
                                " --data-dir " + data.Path().string() + " --battle 0 --seed 1 --seconds 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json line = testsupport::LastJsonLine(run);
    ASSERT_TRUE(line.is_object()) << run.output;
    EXPECT_TRUE(line["result"] == "win" || line["result"] == "lose") << line;
    EXPECT_LT(line["simulatedSeconds"].get<double>(), 120.0) << line;
    ASSERT_EQ(line["enemies"].size(), 1u) << line;
    const nlohmann::json& player = line["player"];
    const nlohmann::json& enemy = line["enemies"][0];
    EXPECT_GT(player["damageDealt"].get<double>(), 0.0) << line;
    EXPECT_GT(enemy["damageDealt"].get<double>(), 0.0) << line;
    // One enemy: what one side dealt is what the other took.
    EXPECT_DOUBLE_EQ(player["damageDealt"].get<double>(), enemy["damageTaken"].get<double>()) << line;
    EXPECT_DOUBLE_EQ(enemy["damageDealt"].get<double>(), player["damageTaken"].get<double>()) << line;
}

// Every shipped preset must build and fight without error. The mortar on preset 1 cannot aim
// yet, so these fights may still be going when the time runs out.
TEST(ShippedBattleTest, EveryPresetBuildsAndFights) {
    for (const int preset : {1, 2}) {
        SCOPED_TRACE("preset " + std::to_string(preset));
        testsupport::TempFolder data;
        const GameRun run =
            RunGame(std::string("--headless --content ") + RAILGUARD_SOURCE_CONTENT_DIR + " --data-dir " +
                    data.Path().string() + " --battle " + std::to_string(preset) + " --seed 1 --seconds 120");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json line = testsupport::LastJsonLine(run);
        ASSERT_TRUE(line.is_object()) << run.output;
        EXPECT_TRUE(line["result"] == "win" || line["result"] == "lose" || line["result"] == "stopped")
            << line;
    }
}

// A launcher's rack sits above the train it aims at, so a turret that cannot tip below level
// holds its fire for the whole battle. Each case names a launcher on a mount where that
// happened: the medium one on the player's side, and the large one on its tall mount.
TEST(ShippedBattleTest, EveryRocketLauncherFires) {
    struct Case {
        const char* battle;
        const char* side;
        const char* module;
    };
    for (const Case& c : {Case{"--battle 0,6 --player 1", "player", "Hornet Launcher"},
                          Case{"--battle 11", "enemy", "Hydra Launcher"}}) {
        SCOPED_TRACE(std::string(c.module) + " in " + c.battle);
        testsupport::TempFolder data;
        const GameRun run =
            RunGame(std::string("--content ") + RAILGUARD_SOURCE_CONTENT_DIR + " --data-dir " +
                    data.Path().string() + " --simulate 2 --jobs 2 " + c.battle);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json summary = testsupport::LastJsonLine(run);
        ASSERT_TRUE(summary.is_object()) << run.output;
        int shots = 0;
        for (const auto& module : summary["modules"]) {
            if (module["side"] == c.side && module["module"] == c.module) {
                shots += module["shots"].get<int>();
            }
        }
        EXPECT_GT(shots, 0) << summary["modules"];
    }
}

}  // namespace
