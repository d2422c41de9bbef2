/*
 * Runs the real game binary headless with its bot playing, and checks the run from outside. Play
 * starts the process and EventLines turns its output into JSON events, which the tests walk in
 * order. The data folder is shared between test and game: one test reads the saved progress after
 * the run, the other writes it beforehand to choose where the game begins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/PreferenceStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// The JSON lines of the output, without the log lines between them.
std::vector<nlohmann::json> EventLines(const std::string& output) {
    std::istringstream lines(output);
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a log line that is not JSON gives a discarded value, which
        // is not an object and is skipped. JSON objects without an "event" key are left out too.
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_object() && parsed.contains("event")) {
            events.push_back(parsed);
        }
    }
    return events;
}

// The shipped game, played by the real binary.
class AutoplayRunTest : public ::testing::Test {
protected:
    // The fixed seed keeps the bot's run repeatable. The exit code uses EXPECT because a function
    // that returns a value cannot contain a fatal ASSERT.
    std::vector<nlohmann::json> Play(int battles) {
        const GameRun run = RunGame("--headless --autoplay --events - --seed 7 --seconds 3000 --battles " +
                                    std::to_string(battles) + " --content " + RAILGUARD_SOURCE_CONTENT_DIR +
                                    " --data-dir " + data_.Path().string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return EventLines(run.output);
    }

    nlohmann::json Progress() const {
        platform::PreferenceStore store(data_.Path() / "prefs.json");
        // If nothing was saved, the default text "null" parses to a JSON null instead of failing
        // to parse.
        return nlohmann::json::parse(store.GetString("ScenarioProgress", "null"));
    }

    // GoogleTest creates a new fixture object for each test, so progress saved by one test does
    // not reach the next.
    testsupport::TempFolder data_;
};

// Whatever each battle's result, the stream follows the game flow: each battle starts after
// the flow moved to it, its waves come in order, and the result decides the next move.
TEST_F(AutoplayRunTest, TheBotPlaysTheScenariosAsTheFlowLeadsAndEachMoveIsALine) {
    const std::vector<nlohmann::json> events = Play(3);
    ASSERT_FALSE(events.empty());
    const nlohmann::json first = {
        {"event", "flow"}, {"state", "battle"}, {"mode", "scenario"}, {"scenario", 0}};
    // Compares just these keys, so the event may carry further fields.
    for (const auto& [key, value] : first.items()) {
        EXPECT_EQ(events[0][key], value) << events[0];
    }

    int results = 0;
    // Moves on only after a won scenario. A loss followed by a win means scenario 0 is played
    // twice and scenario 1 comes next.
    int expectedScenario = 0;
    bool inHangar = false;
    int lastWave = 0;
    bool fighting = false;
    std::string previous;
    for (const nlohmann::json& line : events) {
        SCOPED_TRACE(line.dump());
        const std::string event = line["event"];
        if (event == "flow") {
            if (line["state"] == "hangar") {
                inHangar = true;
                // Skips the update of `previous` at the end of the loop, so a hangar line does not
                // count as the flow move that must come right before a battle starts. `inHangar`
                // stays set from here on.
                continue;
            }
            ASSERT_EQ(line["state"], "battle");
            EXPECT_EQ(line["mode"], inHangar ? "free" : "scenario") << "from the hangar only free battles";
            if (!inHangar) {
                EXPECT_EQ(line["scenario"], expectedScenario);
            }
        } else if (event == "battle_start") {
            EXPECT_EQ(previous, "flow");
            lastWave = 0;
            fighting = true;
        } else if (event == "wave") {
            EXPECT_TRUE(fighting) << "waves come between a battle's start and its result";
            // Waves count from 1 in each battle: `lastWave` is reset to 0 at the start, so a gap,
            // a repeat or a wrong order fails.
            EXPECT_EQ(line["wave"], lastWave + 1);
            EXPECT_LE(line["wave"], line["waves"]);
            lastWave = line["wave"];
        } else if (event == "result") {
            EXPECT_TRUE(fighting);
            fighting = false;
            ++results;
            EXPECT_EQ(line["battles"], results);
            EXPECT_TRUE(line["result"] == "win" || line["result"] == "lose")
                << "the bot never leaves a battle";
            if (line["mode"] == "scenario" && line["result"] == "win") {
                ++expectedScenario;
            }
        } else {
            ADD_FAILURE() << "an event of no known kind";
        }
        // Remembered for the battle_start check, which accepts nothing between the move to battle
        // and the start itself.
        previous = event;
    }
    EXPECT_EQ(results, 3) << "--battles ends the run at the third result";
    EXPECT_EQ(events.back()["event"], "result");
    // The saved index must agree with the number of scenario wins seen in the stream.
    EXPECT_EQ(Progress()["ScenarioProgress"]["ScenarioIndex"], expectedScenario);
}

// A player who has finished the scenarios starts in the hangar; the bot goes to battle from
// it each time and comes back after each free battle.
TEST_F(AutoplayRunTest, AfterTheSeriesTheBotFightsFreeBattlesFromTheHangar) {
    {
        platform::PreferenceStore store(data_.Path() / "prefs.json");
        store.SetString(
            "ScenarioProgress",
            R"({"ScenarioProgress": {"ScenarioIndex": 2, "IsComplete": true, "IsHangarUnlocked": true}})");
        ASSERT_TRUE(store.Save());
    }
    std::vector<std::string> moves;
    // Battle starts and waves are dropped here; only the moves and results make up the expected
    // sequence.
    for (const nlohmann::json& line : Play(2)) {
        if (line["event"] == "flow") {
            moves.push_back(line["state"] == "hangar" ? "hangar"
                                                      : "battle " + line["mode"].get<std::string>());
        } else if (line["event"] == "result") {
            moves.push_back("result");
        }
    }
    // There is no "hangar" after the second result because the run ends there.
    EXPECT_EQ(moves, (std::vector<std::string>{"hangar", "battle free", "result", "hangar", "battle free",
                                               "result"}));
    EXPECT_FALSE(std::filesystem::exists(data_.Path() / "analytics.jsonl"))
        << "a player past the scenarios sends no level events";
}

}  // namespace
