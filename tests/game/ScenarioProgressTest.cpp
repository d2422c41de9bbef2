/*
 * Tests how the player's scenario progress survives from one run to the next. The setters change
 * memory only; Save writes the three fields as one JSON text under the "ScenarioProgress" key of
 * the preference store, and Load reads them back. A stored entry counts as a whole or not at all:
 * one member of the wrong kind leaves the fields at their starting values and logs an error naming
 * the place. Two further tests cover an index that does not fit the scenario list, and the helper
 * that copies JSON fields.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Player.h"
#include "game/ScenarioProgress.h"
#include "game/SerializableExtensions.h"
#include "platform/core/Engine.h"
#include "platform/services/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using platform::PreferenceStore;
using railguard::ScenarioProgress;

// The three saved values as one comparable whole, so a single check also catches a field that
// changed when it should not have.
struct Fields {
    int index;
    bool complete;
    bool hangar;
    bool operator==(const Fields&) const = default;
};

Fields Of(const ScenarioProgress& p) {
    return {p.ScenarioIndex(), p.IsComplete(), p.IsHangarUnlocked()};
}

TEST(ScenarioProgressTest, AFreshPlayerStartsAtTheFirstScenarioAndAFreshProcessReadsBackEverySavedField) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    testsupport::LogCapture log;
    {
        platform::Engine engine;
        // The store is in place before the player is first asked for: this test never calls Load,
        // so the player has to find its saved progress by itself.
        engine.Global<PreferenceStore>() = PreferenceStore(file);
        ScenarioProgress& progress = railguard::Player::Instance().Progress();
        EXPECT_EQ(&progress, &railguard::Player::Instance().Progress()) << "one player per run";
        EXPECT_EQ(Of(progress), (Fields{0, false, false}));
        EXPECT_FALSE(progress.HasSave());
        progress.SetScenarioIndex(4);
        progress.SetIsComplete(true);
        progress.SetIsHangarUnlocked(true);
        // A second store opened on the same file sees what is on disk, not what the engine's store
        // holds in memory.
        EXPECT_FALSE(PreferenceStore(file).HasKey("ScenarioProgress")) << "setting a property does not save";
        progress.Save();
    }
    // A second engine on the same file stands for a restart, the first having ended with the block
    // above.
    platform::Engine engine;
    engine.Global<PreferenceStore>() = PreferenceStore(file);
    ScenarioProgress& progress = railguard::Player::Instance().Progress();
    EXPECT_EQ(Of(progress), (Fields{4, true, true}));
    EXPECT_TRUE(progress.HasSave());
    EXPECT_EQ(nlohmann::json::parse(engine.Global<PreferenceStore>().GetString("ScenarioProgress")),
              nlohmann::json::parse(R"({"ScenarioProgress": {"ScenarioIndex": 4, "IsComplete": true,
                                        "IsHangarUnlocked": true}})"));

    progress.Clear();
    EXPECT_FALSE(progress.HasSave());
    EXPECT_EQ(Of(progress), (Fields{4, true, true})) << "memory keeps its values until the next start";
    EXPECT_TRUE(log.errors.empty());
}

// A stored entry, what a player who had it gets, and what the log says about it (empty: nothing).
struct StoredEntry {
    const char* name;
    std::string text;
    Fields loaded;
    const char* error;
};

// GoogleTest finds this by argument type and shows the entry's name in its messages; without it,
// the struct would be printed as raw bytes.
void PrintTo(const StoredEntry& entry, std::ostream* out) {
    *out << entry.name;
}

class StoredEntryTest : public ::testing::TestWithParam<StoredEntry> {};

TEST_P(StoredEntryTest, LoadsWhatItCanAndOtherwiseStartsAtTheFirstScenario) {
    // The store is handed straight to the progress, so these cases need neither an engine nor a
    // file.
    PreferenceStore store;
    store.SetString("ScenarioProgress", GetParam().text);
    testsupport::LogCapture log;
    ScenarioProgress progress(store);
    progress.Load();
    EXPECT_EQ(Of(progress), GetParam().loaded);
    // An empty error text means the entry must load silently, and the test ends there. The message
    // after << is built only when the check fails, so front() is not called on an empty list.
    if (*GetParam().error == '\0') {
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        return;
    }
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("ScenarioProgress"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(GetParam().error), std::string::npos) << log.errors[0];
    // The NotJson entry is over 5000 characters long, so logging it whole would break this limit.
    EXPECT_LE(log.errors[0].size(), 400u) << "the bad text is cut to an excerpt";
}

// IndexAsText also holds a valid IsComplete, and FlagAsNumber a valid index 2; both are dropped
// with the bad member. 4294967297 is 2^32 + 1, which would pass as scenario 1 if it were cut to 32
// bits. An entry without the inner object is no error. The names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Entries, StoredEntryTest,
    ::testing::Values(
        StoredEntry{"OnlyTheIndex", R"({"ScenarioProgress": {"ScenarioIndex": 2}})", {2, false, false}, ""},
        StoredEntry{
            "MembersInAnyOrder",
            R"({"ScenarioProgress": {"IsHangarUnlocked": true, "ScenarioIndex": 1, "IsComplete": true}})",
            {1, true, true},
            ""},
        StoredEntry{"NoInnerObject", R"({"Other": 1})", {0, false, false}, ""},
        StoredEntry{"NotJson",
                    "{\"ScenarioProgress\": {\"ScenarioIndex\": 3" + std::string(5000, ' '),
                    {0, false, false},
                    "not valid JSON"},
        StoredEntry{"Empty", "", {0, false, false}, "not valid JSON"},
        StoredEntry{"AList", "[1, 2]", {0, false, false}, "not a JSON object"},
        StoredEntry{"InnerNotAnObject",
                    R"({"ScenarioProgress": 7})",
                    {0, false, false},
                    "/ScenarioProgress is not an object"},
        StoredEntry{"IndexAsText",
                    R"({"ScenarioProgress": {"ScenarioIndex": "2", "IsComplete": true}})",
                    {0, false, false},
                    "/ScenarioProgress/ScenarioIndex"},
        StoredEntry{"IndexNegative",
                    R"({"ScenarioProgress": {"ScenarioIndex": -1}})",
                    {0, false, false},
                    "/ScenarioProgress/ScenarioIndex"},
        StoredEntry{"IndexFraction",
                    R"({"ScenarioProgress": {"ScenarioIndex": 1.5}})",
                    {0, false, false},
                    "/ScenarioProgress/ScenarioIndex"},
        StoredEntry{"IndexBeyond32Bits",
                    R"({"ScenarioProgress": {"ScenarioIndex": 4294967297}})",
                    {0, false, false},
                    "/ScenarioProgress/ScenarioIndex"},
        StoredEntry{"FlagAsNumber",
                    R"({"ScenarioProgress": {"ScenarioIndex": 2, "IsComplete": 1}})",
                    {0, false, false},
                    "/ScenarioProgress/IsComplete"},
        StoredEntry{"FlagAsNull",
                    R"({"ScenarioProgress": {"IsHangarUnlocked": null}})",
                    {0, false, false},
                    "/ScenarioProgress/IsHangarUnlocked"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScenarioProgressTest, AnEntryOfAnotherTypeIsIgnoredWithAMessage) {
    PreferenceStore store;
    // The key exists but holds a number, which is reported with the same message as broken text.
    store.SetInt("ScenarioProgress", 3);
    testsupport::LogCapture log;
    ScenarioProgress progress(store);
    progress.Load();
    EXPECT_EQ(Of(progress), (Fields{0, false, false}));
    EXPECT_TRUE(log.HasError("not valid JSON"));

    // Read directly, members of the wrong kind change nothing either.
    progress.FromJson(nlohmann::ordered_json::parse(R"({"ScenarioIndex": 2, "IsComplete": "yes"})"));
    EXPECT_EQ(Of(progress), (Fields{0, false, false}));
    // A default-constructed JSON value is null, not an empty object.
    progress.FromJson(nlohmann::ordered_json());
    EXPECT_EQ(Of(progress), (Fields{0, false, false}));
}

TEST(ScenarioProgressTest, AnIndexPastTheScenarioListRewindsToTheFirstUnlessAllAreDone) {
    PreferenceStore store;
    ScenarioProgress progress(store);
    testsupport::LogCapture log;
    // With 3 scenarios the valid indexes are 0 to 2, so the last one stays and the call returns
    // false for "nothing changed".
    progress.SetScenarioIndex(2);
    EXPECT_FALSE(progress.FitScenarioCount(3));
    EXPECT_EQ(progress.ScenarioIndex(), 2);
    EXPECT_TRUE(log.errors.empty());

    // Index 3 is the first one past the list: it goes back to 0, the call returns true, and the
    // log says why.
    progress.SetScenarioIndex(3);
    EXPECT_TRUE(progress.FitScenarioCount(3));
    EXPECT_EQ(progress.ScenarioIndex(), 0);
    EXPECT_TRUE(log.HasError("scenario 3 is past the 3"));

    // The same index again, but with the series marked complete it is a legitimate end state and
    // must not restart the player.
    progress.SetScenarioIndex(3);
    progress.SetIsComplete(true);
    EXPECT_FALSE(progress.FitScenarioCount(3)) << "a finished series ends past its last scenario";
    EXPECT_EQ(progress.ScenarioIndex(), 3);
}

TEST(SerializableExtensionsTest, CopyFieldsSkipsExactlyTheListedKeysAndKeepsTheOrder) {
    const auto from = nlohmann::ordered_json::parse(R"({"b": 1, "a": 2, "c": 3})");
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    EXPECT_EQ(railguard::SerializableExtensions::CopyFields(all, from).dump(), R"({"b":1,"a":2,"c":3})");
    // Fields are added to what the target already holds: z stays in front, the listed a is left
    // out, and x, which the source lacks, is ignored.
    auto some = nlohmann::ordered_json::parse(R"({"z": 0})");
    EXPECT_EQ(railguard::SerializableExtensions::CopyFields(some, from, {"a", "x"}).dump(),
              R"({"z":0,"b":1,"c":3})");
}

}  // namespace
