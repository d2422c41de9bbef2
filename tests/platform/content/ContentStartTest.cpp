/*
 * Spoils copies of the shipped content and checks that both the content checker and the game
 * report the mistake. Each case applies its spoil function to a fresh copy, calls the checker in
 * this process and then starts the game as a separate process on the same copy. Both must give 1
 * and print the same expected text, so the two cannot disagree about whether the content is
 * usable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/content/ContentChecker.h"
#include "support/GameProcess.h"
#include "support/TempContent.h"

namespace {

using testsupport::TempContent;

void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string json = text.str();
    const auto at = json.find(from);
    // On failure this returns from the helper alone; the test continues but counts as failed.
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    json.replace(at, from.size(), to);
    std::ofstream(file) << json;
}

// One mistake in a copy of the shipped content that once passed the check and then stopped
// the game at its start, or never let its first frame end.
struct StartCase {
    const char* label;
    // A function rather than a pair of texts, since some cases delete a file or put a link in its
    // place.
    std::function<void(const TempContent&)> spoil;
    const char* expected;
};

class ContentTheGameNeeds : public testing::TestWithParam<StartCase> {};

TEST_P(ContentTheGameNeeds, IsCheckedAndTheGameRefusesToStartWithAMessage) {
    TempContent copy;
    copy.CopyFrom(RAILGUARD_SOURCE_CONTENT_DIR);
    GetParam().spoil(copy);

    std::ostringstream summary;
    std::ostringstream problems;
    EXPECT_EQ(platform::ContentChecker::Run(copy.Root(), summary, problems), 1) << summary.str();
    EXPECT_NE(problems.str().find(GetParam().expected), std::string::npos) << problems.str();

    // Saves get a folder of their own, apart from the content under test.
    TempContent saves;
    const auto game = testsupport::RunGame("--headless --frames 5 --data-dir " + saves.Root().string() +
                                           " --content " + copy.Root().string());
    EXPECT_EQ(game.exitCode, 1) << game.output;
    EXPECT_NE(game.output.find(GetParam().expected), std::string::npos) << game.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTheGameNeeds,
    testing::Values(
        StartCase{"NoBuildList",
                  [](const TempContent& c) { std::filesystem::remove(c.Root() / "scenes" / "Build.json"); },
                  "scenes/Build.json: /: the content has no scene build list of type SceneBuildList"},
        StartCase{"BrokenLinkForAFile",
                  [](const TempContent& c) {
                      const auto file = c.Root() / "data" / "Carriages.json";
                      // The file must go first, because create_symlink fails when the path is
                      // taken. The link's target, Gone.json, is not created here, so the link
                      // leads nowhere.
                      std::filesystem::remove(file);
                      std::filesystem::create_symlink(c.Root() / "data" / "Gone.json", file);
                  },
                  "data/Carriages.json: /: is a broken link"},
        StartCase{"NumberBeyondADouble",
                  [](const TempContent& c) {
                      // Puts 1e400 in front of the old number, which becomes the value of a spare
                      // key "x". Parsing fails on the number, so the extra key is not reported as
                      // an unknown field.
                      Replace(c.Root() / "data" / "Locomotives.json",
                              "\"regeneratePerSecond\": ", "\"regeneratePerSecond\": 1e400, \"x\": ");
                  },
                  "data/Locomotives.json: /: unreadable JSON: number overflow parsing '1e400'"},
        StartCase{"TrainThatBuildsItself",
                  [](const TempContent& c) {
                      // The new component lands first in the root's list, hence components/0 in
                      // the message. Building it would build prototypes/Train again, without end.
                      Replace(
                          c.Root() / "prototypes" / "Train.json", "\"components\": [",
                          R"("components": [{"type": "TrainConstructor", "trainPrototype": "prototypes/Train",
                                  "locomotiveCollection": "data/Locomotives", "carriageCollection": "data/Carriages",
                                  "plugableCollection": "data/Plugables"}, )");
                  },
                  "prototypes/Train.json: /root/components/0/trainPrototype: the prototype builds itself "
                  "(prototypes/Train → prototypes/Train)"}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.label); });

}  // namespace
