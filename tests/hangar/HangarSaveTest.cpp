/*
 * Makes a series of edits in one open hangar by tapping its buttons, and after each one checks
 * that the preference store already holds the edited train. Stored rebuilds the train from the
 * store alone, so a match shows that the edit was written out and not merely kept in memory. Both
 * sides are compared as TrainText lines, and the order of the edits matters because each starts
 * from the train the last one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HangarFixture.h"
#include "TrainText.h"
#include "hangar/PlayerTrainSave.h"
#include "platform/services/PreferenceStore.h"

using hangartest::Key;

namespace {

constexpr const char* kGunAndBox =
    R"({"locomotiveID": 1, "carriages": [{"carriageID": 1}, {"carriageID": 3}]})";

class HangarSaveTest : public hangartest::HangarFixture {
protected:
    // What the preference store holds, built again as a new run would.
    std::string Stored() {
        platform::PreferenceStore& store = engine().Global<platform::PreferenceStore>();
        // A missing entry would load as the fallback train, which reads like a stored one, so it
        // gets a text of its own.
        if (!store.HasKey(railguard::PlayerTrainSave::kPreferenceKey)) {
            return "nothing";
        }
        return hangartest::TrainText(*railguard::PlayerTrainSave::LoadTrainData(
            store, constructor(), railguard::Team(1), Template(R"({"locomotiveID": 1})")));
    }
};

struct Edit {
    const char* name;
    std::function<void()> make;
};

TEST_F(HangarSaveTest, EveryEditIsStoredAsThePlayersTrainAtOnce) {
    Open(kGunAndBox);
    EXPECT_EQ(Stored(), "nothing") << "opening changes nothing";

    // Each edit builds on the ones before it.
    const Edit edits[] = {
        {"MoveTheFirstCarriageToTheRear", [this] { Tap(Key::CarriageSwapRear); }},
        {"UninstallTheRearCarriage", [this] { Tap(Key::CarriageInstall); }},
        {"AppendACarriage",
         [this] {
             Tap(Key::TrainRear);
             Tap(Key::CarriageInstall);
         }},
        {"InstallAGunInTheAppendedGunCar",
         [this] {
             Tap(Key::ChangeState);
             Tap(Key::ItemInstall);
         }},
        {"UninstallTheItem", [this] { Tap(Key::ItemInstall); }},
    };
    std::string before = hangartest::TrainText(*data);
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.make();
        Settle();
        const std::string now = hangartest::TrainText(*data);
        // Without this a tap that did nothing would go unnoticed, since the store would still
        // match the unchanged train.
        EXPECT_NE(now, before) << "the edit changed the train";
        EXPECT_EQ(Stored(), now);
        before = now;
    }
}

}  // namespace
