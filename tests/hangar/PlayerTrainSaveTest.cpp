/*
 * Stores trains as preferences, loads them again and checks both the round trip and the fallback.
 * Load always passes the same initial train, which is the answer when nothing is stored or the
 * stored text cannot be used. Trains are compared as TrainText lines, so a wrong carriage or item
 * can be read straight from the failure. Errors are watched too: a good entry must log none, and
 * each bad one must log its reason.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TrainText.h"
#include "assembly/TrainFixture.h"
#include "data/TrainData.h"
#include "hangar/PlayerTrainSave.h"
#include "platform/services/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

constexpr railguard::Team kPlayer{1};
// Locomotive 1; a gun car (carriage 1: two gun slots and a cargo slot) with gun 2 in slot 1
// and the container in slot 2, then a box car (carriage 3) with its cargo slot empty.
constexpr const char* kEdited = R"({"locomotiveID": 1, "carriages": [
    {"carriageID": 1, "modules": [{"index": 1, "key": {"slotType": "Module", "id": 2}},
                                  {"index": 2, "key": {"slotType": "Cargo", "id": 1}}]},
    {"carriageID": 3}]})";
// It shares neither the locomotive nor a carriage with kEdited, so a fallback can never pass for
// the stored train.
constexpr const char* kInitial = R"({"locomotiveID": 2, "carriages": [{"carriageID": 2}]})";

using hangartest::TrainText;

class PlayerTrainSaveTest : public testsupport::TrainFixture {
protected:
    std::shared_ptr<railguard::TrainData> Load(platform::PreferenceStore& from) {
        return railguard::PlayerTrainSave::LoadTrainData(from, constructor(), kPlayer, Template(kInitial));
    }

    platform::PreferenceStore store;
};

TEST_F(PlayerTrainSaveTest, AStoredTrainComesBackWithItsCarriagesAndItemsAfterARestart) {
    const auto edited = constructor().GetTrainData(kPlayer, Template(kEdited));
    // Slot 0 of the gun car has no entry in the template and reads as a dash, as does the only
    // slot of the box car.
    ASSERT_EQ(TrainText(*edited), "L1 | C1[-, Module 2, Cargo 1] | C3[-]");
    EXPECT_EQ(TrainText(*Load(store)), "L2 | C2[]") << "nothing stored yet: the initial train";

    const testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    {
        // The writing store lives only inside this block, so the file alone carries the train to
        // the second store, as it would over a restart.
        platform::PreferenceStore written(file);
        railguard::PlayerTrainSave save(written);
        // The train has to be set before Save, which takes no argument and stores what was set.
        save.SetTrain(*edited);
        save.Save();
    }
    platform::PreferenceStore reread(file);
    const auto loaded = Load(reread);
    EXPECT_EQ(TrainText(*loaded), TrainText(*edited));
    EXPECT_EQ(loaded->Team(), kPlayer);
    // Covers the load from the empty store above as well: having nothing stored is normal and is
    // not logged as an error.
    EXPECT_TRUE(logCapture.errors.empty());
}

struct BadEntry {
    const char* name;
    // Put into the store as it stands, without going through PlayerTrainSave, and logged is a
    // piece of the error text expected for it.
    const char* text;
    const char* logged;
};

TEST_F(PlayerTrainSaveTest, AnEntryThatIsNoUsableTrainIsLoggedAndTheInitialTrainIsUsed) {
    // The cases fail at three depths: text that is not JSON, JSON with a wrong or unknown field,
    // and a well-formed train with an id the content does not have.
    const BadEntry cases[] = {
        {"NotJson", "{PlayerTrain", "not valid JSON"},
        {"FieldOfTheWrongKind", R"({"PlayerTrain": {"locomotiveID": "one"}})", "locomotiveID"},
        {"UnknownField", R"({"PlayerTrain": {"locomotiveID": 1, "wagons": []}})", "wagons"},
        {"CarriageTheContentLacks",
         R"({"PlayerTrain": {"locomotiveID": 1, "carriages": [{"carriageID": 99}]}})", "content lacks"},
        {"ItemTheContentLacks",
         R"({"PlayerTrain": {"locomotiveID": 1, "carriages": [{"carriageID": 1, "modules":
             [{"index": 0, "key": {"slotType": "Module", "id": 42}}]}]}})",
         "content lacks"},
    };
    for (const BadEntry& bad : cases) {
        SCOPED_TRACE(bad.name);
        // The last two cases expect the same words, so an error kept from the one before would let
        // the next pass without logging anything.
        logCapture.errors.clear();
        platform::PreferenceStore spoilt;
        spoilt.SetString(railguard::PlayerTrainSave::kPreferenceKey, bad.text);
        // Declared outside the assertion, because the macro puts its statement in a block of its
        // own and the result is needed afterwards.
        std::shared_ptr<railguard::TrainData> loaded;
        ASSERT_NO_THROW(loaded = Load(spoilt));
        EXPECT_EQ(TrainText(*loaded), "L2 | C2[]");
        EXPECT_TRUE(logCapture.HasError(bad.logged))
            << (logCapture.errors.empty() ? "" : logCapture.errors[0]);
    }
}

}  // namespace
