/*
 * Runs the content checker over the shipped content and over copies with deliberate mistakes, and
 * compares its return value and its two output streams. Run returns 0 for clean content and for
 * content with warnings only, and 1 when there is an error. A test that needs broken content
 * copies the shipped folder first and then swaps a piece of JSON text in the copy, so the text to
 * replace must match the shipped file exactly. Some tests also start the game as a separate
 * process to show that its command line gives the same verdict.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/content/AssetDatabase.h"
#include "platform/content/ContentChecker.h"
#include "support/GameProcess.h"
#include "support/TempContent.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// The shipped content with one mistake in its plugable collection.
void BreakCopy(const testsupport::TempContent& copy) {
    copy.CopyFrom(RAILGUARD_SOURCE_CONTENT_DIR);
    const auto path = copy.Root() / "data" / "Plugables.json";
    std::stringstream text;
    // Reads the whole file at once. The input stream is a temporary that closes at the end of this
    // statement, before the same file is opened for writing below.
    text << std::ifstream(path).rdbuf();
    std::string json = text.str();
    const std::string good = "\"burstCount\": 4";
    // Replaces the first match, which must be the one in the third item, as the tests expect
    // /items/2 in the pointer. If the text is not found, find gives npos and replace throws
    // std::out_of_range, so the test cannot go on with unbroken content.
    json.replace(json.find(good), good.size(), "\"burstCount\": \"four\"");
    // Opening the file truncates it, and the temporary stream is flushed and closed when the
    // statement ends, so a check that follows reads the complete new text.
    std::ofstream(path) << json;
}

// Replaces the first `from` in the copy's `relative` file with `to`.
void Edit(const testsupport::TempContent& copy, const std::string& relative, const std::string& from,
          const std::string& to) {
    const auto path = copy.Root() / relative;
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string json = text.str();
    const auto at = json.find(from);
    // A failed ASSERT returns from this helper only. The calling test goes on with the unedited
    // file but is already marked as failed, and the message tells which text was not found.
    ASSERT_NE(at, std::string::npos) << from << " in " << relative;
    json.replace(at, from.size(), to);
    std::ofstream(path) << json;
}

}  // namespace

TEST(ContentChecker, ShippedContentIsClean) {
    std::ostringstream summary;
    std::ostringstream problems;
    EXPECT_EQ(platform::ContentChecker::Run(RAILGUARD_SOURCE_CONTENT_DIR, summary, problems), 0)
        << problems.str();
    EXPECT_EQ(problems.str(), "");
    const std::string text = summary.str();
    // A search backwards from position 0 can match only at the very beginning, so this tests for a
    // prefix.
    EXPECT_EQ(text.rfind("Content is clean: ", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line";
}

TEST(ContentChecker, ABrokenCopyFailsNamingThePlace) {
    testsupport::TempContent copy;
    BreakCopy(copy);
    std::ostringstream summary;
    std::ostringstream problems;
    EXPECT_EQ(platform::ContentChecker::Run(copy.Root(), summary, problems), 1);
    // With an error the summary stream stays empty; the closing count goes to the problems stream,
    // after the problem lines.
    EXPECT_EQ(summary.str(), "");
    EXPECT_EQ(problems.str(),
              "data/Plugables.json: /items/2/shootData/burstCount: expected an integer, found string\n"
              "1 problem in " +
                  copy.Root().string() + "\n");
}

TEST(ContentChecker, TheGameChecksContentFromTheCommandLine) {
    const GameRun clean = RunGame("--check-content");
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_NE(clean.output.find("Content is clean"), std::string::npos);

    testsupport::TempContent copy;
    BreakCopy(copy);
    const GameRun broken = RunGame("--check-content " + copy.Root().string());
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.output.find("data/Plugables.json: /items/2/shootData/burstCount: expected an integer"),
              std::string::npos)
        << broken.output;

    // The same copy given to an ordinary run, without the check option. The data folder lies
    // inside the temporary copy, and the single frame keeps the run short should the game start
    // after all.
    const GameRun refused = RunGame("--headless --frames 1 --data-dir " + (copy.Root() / "saves").string() +
                                    " --content " + copy.Root().string());
    EXPECT_EQ(refused.exitCode, 1) << "the game does not start on broken content";
    EXPECT_NE(refused.output.find("burstCount"), std::string::npos);
}

// One mistake in a copy of the shipped content and the line the checker gives for it.
struct BrokenContent {
    const char* label;
    const char* file;
    const char* from;  // replaced by `to` in the file
    const char* to;
    // A part of the line, not the whole. The front of a long pointer may be left out, as in
    // "/clip: warning: ..." for a sound source deep inside a scene.
    const char* expected;
    // Rows that expect a warning pass false, and the test then wants 0 from the checker instead of
    // 1.
    bool fatal = true;  // an error, not a warning
};

class BrokenContentTable : public testing::TestWithParam<BrokenContent> {};

TEST_P(BrokenContentTable, TheCheckerNamesTheFileAndThePointer) {
    const BrokenContent& c = GetParam();
    testsupport::TempContent copy;
    copy.CopyFrom(RAILGUARD_SOURCE_CONTENT_DIR);
    Edit(copy, c.file, c.from, c.to);
    std::ostringstream summary;
    std::ostringstream problems;
    EXPECT_EQ(platform::ContentChecker::Run(copy.Root(), summary, problems), c.fatal ? 1 : 0);
    // One line names the file and holds the message (pointers into scenes are long).
    std::istringstream lines(problems.str());
    // Set once a single line meets both conditions: it starts with the file name and holds the
    // expected text. Other lines are allowed, since the closing count goes to this stream too and
    // one mistake may cause further messages.
    bool found = false;
    for (std::string line; std::getline(lines, line);) {
        found = found || (line.rfind(std::string(c.file) + ": /", 0) == 0 &&
                          line.find(c.expected) != std::string::npos);
    }
    EXPECT_TRUE(found) << problems.str();
}

// The first occurrence of each text is the one replaced, so the pointers depend on the order of
// entries in the shipped files. FontPath turns the old path into the value of an extra key,
// because the rest of that string stays behind the replaced part and must still form valid JSON.
// The range rows step outside the limits in their messages: 90 against -80 to 20, and 7.5 against
// 0 to 1. An unknown clip, output group or slot is a warning, while an unknown carriage id is an
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContentTable,
    testing::Values(
        BrokenContent{"IconShape", "ui/icons.json", R"("shape": "rounded")", R"("shape": "star")",
                      "/icons/cannon/0/shape: 'star' is not one of rect = 0"},
        BrokenContent{"IconMissingField", "ui/icons.json", R"("shape": "circle", "center": [0.32, 0.48], )",
                      R"("shape": "circle", )", "/icons/cannon/1/center: missing"},
        BrokenContent{"FontPath", "ui/fonts.json", R"("bold": "/usr)", R"("bold": 3, "x": "/usr)",
                      "/fonts/bold: expected a string, found number"},
        BrokenContent{"MixerParent", "sounds/Mixer.json",
                      R"("parent": "Master", "volumeParameter": "SFXVolume")",
                      R"("parent": "Drums", "volumeParameter": "SFXVolume")",
                      "/groups/2/parent: no group 'Drums' comes before this one"},
        BrokenContent{"MixerVolume", "sounds/Mixer.json", R"({ "name": "Master" })",
                      R"({ "name": "Master", "volume": 90 })",
                      "/groups/0/volume: expected a number from -80 to 20"},
        BrokenContent{"SoundRecipeRange", "sounds/clips/Hit.json", R"("peak": 0.75)", R"("peak": 7.5)",
                      "/peak: expected a number from 0 to 1"},
        BrokenContent{"SoundRecipeNote", "sounds/clips/Main.json", R"("A3 C4 E4")", R"("A3 C4 E44")",
                      "/layers/0/notes/0/1: \"E44\" is not a note name"},
        BrokenContent{"SourceClip", "scenes/demo.json", R"("clip": "TapCommon")", R"("clip": "TapRare")",
                      "/clip: warning: no sound recipe 'TapRare' (sounds/clips/TapRare.json)", false},
        BrokenContent{"SourceGroup", "scenes/demo.json", R"("output": "SFX")", R"("output": "Sfx")",
                      "/output: warning: no mixer group 'Sfx' in sounds/Mixer.json", false},
        BrokenContent{
            "PreviewTrain", "scenes/train-preview.json", R"("carriageID": 2)", R"("carriageID": 9)",
            "/trains/0/train/carriages/0/carriageID: no entry has carriage id 9 in data/Carriages.json"},
        BrokenContent{"PreviewTrainSlot", "scenes/train-preview.json", R"("index": 2)", R"("index": 5)",
                      "/trains/0/train/carriages/0/modules/2/index: warning: carriage 2 has no slot 5",
                      false},
        BrokenContent{
            "PrototypeWithoutTrain", "scenes/train-preview.json", R"("trainPrototype": "prototypes/Train")",
            R"("trainPrototype": "prototypes/cargo/Crate")",
            "/trainPrototype: the root object of prototypes/cargo/Crate.json has no 'Train' component"},
        BrokenContent{"ConstructorWithoutPrototype", "scenes/train-preview.json",
                      R"("trainPrototype": "prototypes/Train",)", "",
                      "/trainPrototype: the train constructor needs this asset to build trains"}),
    [](const testing::TestParamInfo<BrokenContent>& info) { return std::string(info.param.label); });

// The train builder skips a module entry for a slot the carriage lacks and copes with an item
// of the wrong size: the checker warns and the game still starts.
TEST(ContentChecker, WhatTheGameToleratesIsAWarning) {
    testsupport::TempContent copy;
    copy.CopyFrom(RAILGUARD_SOURCE_CONTENT_DIR);
    // The entry stays third in the list, so the warning says modules/2: that number is the
    // position in the array, not the slot, which is now 7.
    Edit(copy, "data/InitialTrain.json", R"({"index": 2, "key": {"slotType": "Module", "id": 3}})",
         R"({"index": 7, "key": {"slotType": "Module", "id": 3}})");
    // Here the slot stays valid and the item changes from id 1 to id 4, so the warning points at
    // the key and not at the index.
    Edit(copy, "data/InitialTrain.json", R"({"index": 0, "key": {"slotType": "Module", "id": 1}})",
         R"({"index": 0, "key": {"slotType": "Module", "id": 4}})");

    std::ostringstream summary;
    std::ostringstream problems;
    EXPECT_EQ(platform::ContentChecker::Run(copy.Root(), summary, problems), 0) << problems.str();
    EXPECT_EQ(summary.str().rfind("Content is usable, with 2 warnings: ", 0), 0u) << summary.str();
    const std::string warnings = problems.str();
    EXPECT_NE(warnings.find("data/InitialTrain.json: /train/carriages/0/modules/2/index: warning: "),
              std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find("data/InitialTrain.json: /train/carriages/0/modules/0/key: warning: "),
              std::string::npos)
        << warnings;

    const GameRun checked = RunGame("--check-content " + copy.Root().string());
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_NE(checked.output.find(": warning: "), std::string::npos) << checked.output;

    // Warnings must not stop a real run either: the game starts on the same copy, runs two frames
    // and ends with 0.
    const GameRun started = RunGame("--headless --frames 2 --data-dir " + (copy.Root() / "saves").string() +
                                    " --content " + copy.Root().string());
    EXPECT_EQ(started.exitCode, 0) << started.output;
    EXPECT_NE(started.output.find("warning: "), std::string::npos) << "the warnings are logged";

    // An error beside the warnings still fails the check, counting both.
    Edit(copy, "data/InitialTrain.json", R"({"index": 1, "key": {"slotType": "Module", "id": 9}})",
         R"({"index": 0, "key": {"slotType": "Module", "id": 9}})");
    // Fresh streams, since the earlier ones still hold the output of the first check.
    std::ostringstream failedSummary;
    std::ostringstream failed;
    // The last edit changes index 1 to 0, so two module entries now name slot 0, and the check
    // fails. The two earlier edits are still in the copy, which gives one problem and two
    // warnings.
    EXPECT_EQ(platform::ContentChecker::Run(copy.Root(), failedSummary, failed), 1);
    EXPECT_NE(failed.str().find("1 problem and 2 warnings in "), std::string::npos) << failed.str();
}
