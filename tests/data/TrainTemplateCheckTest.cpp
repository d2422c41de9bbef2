/*
 * Breaks one data file at a time in a temporary copy of the fixture content, loads the copy and
 * compares the complete list of reported problems with the expected text. The parameterised test
 * swaps in a preset file with a single train and one mistake per case, while the plain test swaps
 * in a scenario file with two mistakes. Both turn the reported entries into strings, so the file
 * name, the JSON path and the wording are checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/AssetDatabase.h"
#include "support/TempContent.h"

namespace {

// The label is both the suffix of the test name and the switch that selects the locomotive id, so
// it must stay unique and use only characters GoogleTest accepts in a name.
struct BrokenTrain {
    const char* label;
    const char* carriages;  // the "carriages" of the one preset train
    const char* expected;
};

class TrainTemplateCheck : public testing::TestWithParam<BrokenTrain> {};

// Trains name ids that must exist in the collections, with items that fit their slots.
TEST_P(TrainTemplateCheck, ReportsThePlaceThatNamesABadId) {
    testsupport::TempContent content;
    content.CopyFrom(RAILGUARD_TEST_DATA_DIR "/data/fixture");
    // Only the label "UnknownLocomotive" writes id 9; the other cases write the valid id 1, so
    // their one mistake lies in the carriages. Renaming that label without changing this
    // comparison would make its case load without the expected error.
    content.Write("data/Trains.json",
                  std::string(R"({"type": "TrainPresets", "trains": [{"locomotiveID": )") +
                      (std::string(GetParam().label) == "UnknownLocomotive" ? "9" : "1") +
                      R"(, "carriages": )" + GetParam().carriages + "}]}");
    const auto assets = platform::AssetDatabase::Load(content.Root());
    std::vector<std::string> messages;
    for (const auto& e : assets->Errors()) {
        messages.push_back(e.ToString());
    }
    // The whole list is compared, so a mistake that sets off a second, follow-up message fails the
    // case too.
    EXPECT_EQ(messages, std::vector<std::string>{GetParam().expected});
    // What the train builder copes with is a warning and leaves the content usable.
    const bool warning = std::string(GetParam().expected).find(": warning: ") != std::string::npos;
    // The severity is read from the expected text. "NoSuchSlot" contains ": warning: ", so Ok()
    // must be true although Errors() is not empty; "UnknownItem" does not, so Ok() must be false.
    EXPECT_EQ(assets->Ok(), warning);
}

// Positions in the paths count from zero: the bad id in "UnknownCarriage" sits in the second entry
// and is reported under carriages/1. Slots do too, so a carriage with 3 slots has 0 to 2 and index
// 3 is the first one missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrainTemplateCheck,
    testing::Values(
        BrokenTrain{"UnknownLocomotive", "[]",
                    "data/Trains.json: /trains/0/locomotiveID: no entry has locomotive id 9 in "
                    "data/Locomotives.json"},
        BrokenTrain{"UnknownCarriage", R"([{"carriageID": 1}, {"carriageID": 8}])",
                    "data/Trains.json: /trains/0/carriages/1/carriageID: no entry has carriage id 8 in "
                    "data/Carriages.json"},
        BrokenTrain{
            "UnknownItem",
            R"([{"carriageID": 1, "modules": [{"index": 1, "key": {"slotType": "Cargo", "id": 2}}]}])",
            "data/Trains.json: /trains/0/carriages/0/modules/0/key: no entry has item key Cargo 2 in "
            "data/Plugables.json"},
        BrokenTrain{"SlotFilledTwice",
                    R"([{"carriageID": 1, "modules": [{"index": 1, "key": {"slotType": "Module", "id": 2}},
                                                      {"index": 1, "key": {"slotType": "Module", "id": 8}}]}])",
                    "data/Trains.json: /trains/0/carriages/0/modules/1/index: slot 1 is filled twice in this "
                    "carriage"},
        BrokenTrain{
            "NoSuchSlot",
            R"([{"carriageID": 1, "modules": [{"index": 3, "key": {"slotType": "Module", "id": 2}}]}])",
            "data/Trains.json: /trains/0/carriages/0/modules/0/index: warning: carriage 1 has no slot 3 "
            "(it has 3), so this entry is skipped"},
        BrokenTrain{
            "WrongSize",
            R"([{"carriageID": 1, "modules": [{"index": 1, "key": {"slotType": "Module", "id": 1}}]}])",
            "data/Trains.json: /trains/0/carriages/0/modules/0/key: warning: Module 1 does not fit slot 1 of "
            "carriage 1 (the kind and size should match)"},
        BrokenTrain{
            "WrongKind",
            R"([{"carriageID": 1, "modules": [{"index": 0, "key": {"slotType": "Cargo", "id": 3}}]}])",
            "data/Trains.json: /trains/0/carriages/0/modules/0/key: warning: Cargo 3 does not fit slot 0 of "
            "carriage 1 (the kind and size should match)"}),
    [](const testing::TestParamInfo<BrokenTrain>& info) { return std::string(info.param.label); });

TEST(TrainTemplateCheck, ScenariosNeedAnActiveEntryAndEnemies) {
    testsupport::TempContent content;
    content.CopyFrom(RAILGUARD_TEST_DATA_DIR "/data/fixture");
    // The only scenario is inactive and has no enemies, so it breaks two rules at once; both must
    // be reported, the list-wide one first.
    content.Write("data/Scenarios.json", R"({"type": "ScenarioPresets", "scenarios": [
        {"title": "Off", "isActive": false, "playerTrain": {"locomotiveID": 1}, "enemyTrains": []}]})");
    const auto assets = platform::AssetDatabase::Load(content.Root());
    std::vector<std::string> messages;
    for (const auto& e : assets->Errors()) {
        messages.push_back(e.ToString());
    }
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{
            "data/Scenarios.json: /scenarios: the game needs at least one active scenario",
            "data/Scenarios.json: /scenarios/0/enemyTrains: a scenario needs at least one enemy train"}));
}

}  // namespace
