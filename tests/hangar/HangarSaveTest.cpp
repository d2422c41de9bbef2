#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HangarFixture.h"
#include "data/CarriageData.h"
#include "data/SlotData.h"
#include "hangar/PlayerTrainSave.h"
#include "platform/services/PreferenceStore.h"

using hangartest::Key;

namespace {

constexpr const char* kGunAndBox =
    R"({"locomotiveID": 1, "carriages": [{"carriageID": 1}, {"carriageID": 3}]})";

class HangarSaveTest : public hangartest::HangarFixture {
protected:
    // "C1[Module 1, -, -] C3[-]": each carriage with what its slots hold.
    static std::string Describe(const railguard::TrainData& train) {
        std::string text;
        for (const auto& carriage : train.Carriages()) {
            text += "C" + std::to_string(carriage->ID()) + "[";
            for (std::size_t i = 0; i < carriage->Slots().size(); ++i) {
                const auto item = carriage->Slots()[i]->Item();
                text += (i ? ", " : "") + (item ? item->Key().ToString() : std::string("-"));
            }
            text += "] ";
        }
        return text;
    }
    // What the preference store holds, built again as a new run would.
    std::string Stored() {
        platform::PreferenceStore& store = engine().Global<platform::PreferenceStore>();
        if (!store.HasKey(railguard::PlayerTrainSave::kPreferenceKey)) {
            return "nothing";
        }
        return Describe(*railguard::PlayerTrainSave::LoadTrainData(store, constructor(), railguard::Team(1),
                                                                   Template(R"({"locomotiveID": 1})")));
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
    std::string before = Describe(*data);
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.make();
        Settle();
        const std::string now = Describe(*data);
        EXPECT_NE(now, before) << "the edit changed the train";
        EXPECT_EQ(Stored(), now);
        before = now;
    }
}

}  // namespace
