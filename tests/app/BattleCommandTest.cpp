/*
 * Runs the game program on edited content and judges it by its exit status and by what it prints.
 * The fixture's constructor edits the files before the test body starts, so a launched battle
 * finds them already on disk. Successful battles are read from the last JSON line, while refused
 * ones are recognised by a status, a piece of the message and the absence of a result. gtest
 * builds a new fixture for each test, so tests share no folders, but several runs inside one test
 * use the same content and data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempContent.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// The shipped content with every train stripped to its cargo, so the trains build whatever
// state the weapon prototypes are in; a last preset carries a module whose prototype has none
// of the module's components, which passes the content checks but cannot be built.
class BattleCommandTest : public ::testing::Test {
protected:
    BattleCommandTest() {
        content_.CopyFrom(RAILGUARD_SOURCE_CONTENT_DIR);
        nlohmann::json presets = Read("data/TrainPresets.json");
        for (auto& train : presets["trains"]) {
            StripToCargo(train);
        }
        nlohmann::json plugables = Read("data/Plugables.json");
        // Copying an existing item keeps the fields that the content checks expect; only the id
        // and the prototype path differ from a shipped module.
        nlohmann::json bare = plugables["items"][0];
        bare["id"] = 900;
        bare["prototype"] = "prototypes/BareModule";
        plugables["items"].push_back(bare);
        content_.Write("data/Plugables.json", plugables.dump());
        content_.Write("prototypes/BareModule.json", R"({"type": "Prototype", "root": {"name": "Bare"}})");
        // Copied after the stripping loop, so this train holds cargo and the bare module alone.
        // Copied earlier, it could also carry weapons, and a failure in one of those might hide
        // the path the tests look for.
        nlohmann::json unbuildable = presets["trains"][0];
        unbuildable["carriages"][0]["modules"].push_back(
            {{"index", 0}, {"key", {{"slotType", "Module"}, {"id", 900}}}});
        presets["trains"].push_back(unbuildable);
        // Presets are addressed by position, so the index is taken after the append: with 7 trains
        // before it, the new one makes 8 and gets "7".
        unbuildable_ = std::to_string(presets["trains"].size() - 1);
        content_.Write("data/TrainPresets.json", presets.dump());
        nlohmann::json initial = Read("data/InitialTrain.json");
        StripToCargo(initial["train"]);
        content_.Write("data/InitialTrain.json", initial.dump());
    }

    // The index of the preset that cannot be built.
    const std::string& Unbuildable() const { return unbuildable_; }

    GameRun Battle(const std::string& arguments) const {
        return RunGame("--headless --content " + content_.Root().string() + " --data-dir " +
                       data_.Path().string() + " " + arguments);
    }

private:
    // json::parse throws on malformed input and on a stream that failed to open, so a missing file
    // fails the test during construction instead of yielding an empty document.
    nlohmann::json Read(const std::string& relative) const {
        return nlohmann::json::parse(std::ifstream(content_.Root() / relative));
    }
    static void StripToCargo(nlohmann::json& train) {
        for (auto& carriage : train["carriages"]) {
            // Starting from an explicit array makes a carriage without cargo end up with [] and
            // not null, which is what a default json value would be written as.
            nlohmann::json kept = nlohmann::json::array();
            for (const auto& module : carriage["modules"]) {
                if (module["key"]["slotType"] == "Cargo") {
                    kept.push_back(module);
                }
            }
            carriage["modules"] = kept;
        }
    }

    testsupport::TempContent content_;
    testsupport::TempFolder data_;
    std::string unbuildable_;
};

TEST_F(BattleCommandTest, HeadlessBattlePrintsOneResultLine) {
    const GameRun run = Battle("--battle 0,1 --seed 5 --seconds 12");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json line = testsupport::LastJsonLine(run);
    ASSERT_TRUE(line.is_object()) << run.output;
    // Unarmed trains never end their fight: the run's own limit stops it first.
    EXPECT_EQ(line["result"], "stopped");
    EXPECT_EQ(line["waves"], 1);
    // The limit is met in whole steps, so the end may miss 12 s slightly; 0.05 s is three frames
    // of 1/60 s.
    EXPECT_NEAR(line["simulatedSeconds"].get<double>(), 12.0, 0.05);
    EXPECT_GT(line["wallSeconds"].get<double>(), 0.0);
    // Must be an assertion: the loop below indexes both enemies, and reading past the end of a
    // const json array is undefined.
    ASSERT_EQ(line["enemies"].size(), 2u);
    for (const auto& train : {line["player"], line["enemies"][0], line["enemies"][1]}) {
        EXPECT_TRUE(train["train"].is_string()) << train;
        EXPECT_TRUE(train["damageDealt"].is_number()) << train;
        EXPECT_TRUE(train["damageTaken"].is_number()) << train;
    }
    // Without --player the player gets the initial train, whereas --player 0 in the next test
    // gives "preset 0". Enemies keep the order of the queue, so 0,1 puts preset 1 second.
    EXPECT_EQ(line["player"]["train"], "initial train");
    EXPECT_EQ(line["enemies"][1]["train"], "preset 1");
}

TEST_F(BattleCommandTest, OneSeedGivesOneLineApartFromWallClockTime) {
    nlohmann::json lines[2];
    for (auto& line : lines) {
        const GameRun run = Battle("--battle 1 --player 0 --seed 9 --seconds 6");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        line = testsupport::LastJsonLine(run);
        ASSERT_TRUE(line.is_object()) << run.output;
        // Wall time depends on the machine's load. With it gone the whole lines can be compared,
        // so any other field that varies between runs of one seed fails the test.
        line.erase("wallSeconds");
    }
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(lines[0]["player"]["train"], "preset 0");
}

TEST_F(BattleCommandTest, BadInputIsRefusedBeforeTheBattle) {
    struct Case {
        std::string arguments;
        int exitCode;
        const char* said;
    };
    const Case cases[] = {
        {"--battle ''", 2, "enemy queue is empty"},
        {"--battle 700", 2, "no train preset \"700\""},
        {"--battle 0,raiders", 2, "no train preset \"raiders\""},
        {"--battle 0 --player 700", 2, "--player"},
        {"--player 0", 2, "--player needs --battle"},
        {"--scenario 40", 2, "--scenario 40"},
        {"--scenario -1", 2, "--scenario -1"},
        {"--battle 0 --scenario 0", 2, "excludes"},
        {"--player-abilities auto", 2, "--player-abilities needs --battle"},
        {"--battle 0 --player-abilities sometimes", 2, "--player-abilities"},
        {"--battle " + Unbuildable(), 1, "prototypes/BareModule.json"},
    };
    // Status 2 marks arguments that are refused outright. The last case gets 1 because its index
    // names an existing preset and the failure only comes from building the train. A "result" key
    // in the output would mean that a battle was played after all.
    for (const Case& c : cases) {
        const GameRun run = Battle(c.arguments + " --seed 1 --seconds 600");
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << '\n' << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << c.arguments << '\n' << run.output;
        EXPECT_EQ(run.output.find("\"result\""), std::string::npos) << c.arguments << '\n' << run.output;
    }
}

// A train that cannot be built stops the simulation with the reason, not a summary or a hang.
TEST_F(BattleCommandTest, SimulatingATrainThatCannotBeBuiltSaysWhy) {
    const GameRun run = Battle("--simulate 6 --battle " + Unbuildable() + " --jobs 2");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("prototypes/BareModule.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("failed"), std::string::npos) << run.output;
    // The summary carries a "runs" key, so its absence shows that no partial result was printed
    // for the six requested battles.
    EXPECT_EQ(run.output.find("\"runs\""), std::string::npos) << run.output;
}

}  // namespace
