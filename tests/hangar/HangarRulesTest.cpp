/*
 * Plays the hangar's rules through its buttons. Each test opens a train from a JSON template, taps
 * as a player would, and then compares the scene's carriages, the train data, the free energy and
 * the selection, which must all agree. Open builds a fresh scene when called again, so the
 * carriage cases in a table do not affect each other, while the engine and its vibration count
 * carry on. The item test is different: it opens one train, and its cases build on one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HangarFixture.h"
#include "assembly/Carriage.h"
#include "combat/CarriageItemBase.h"
#include "data/CarriageData.h"
#include "data/SlotData.h"
#include "platform/services/Device.h"

using hangartest::Key;

namespace {

// Carriage templates: 1 "Gun Car" needs 3 energy, 3 "Box Car" needs 2; the locomotive has 10.
// Candidates come in template order: the gun car, then the box car.
constexpr const char* kThreeGunCars = R"({"locomotiveID": 1, "carriages": [
    {"carriageID": 1}, {"carriageID": 1}, {"carriageID": 1}]})";
// Uses 3 + 3 = 6 of the 10 energy, so 4 is free; with a third gun car, as above, only 1 is.
constexpr const char* kTwoGunCars =
    R"({"locomotiveID": 1, "carriages": [{"carriageID": 1}, {"carriageID": 1}]})";
// Uses 3 + 2 + 3 = 8, so 2 is free.
constexpr const char* kGunBoxGun = R"({"locomotiveID": 1, "carriages": [
    {"carriageID": 1}, {"carriageID": 3}, {"carriageID": 1}]})";
// Uses 3 + 2 = 5, so 5 is free whichever way round the two stand.
constexpr const char* kGunAndBox =
    R"({"locomotiveID": 1, "carriages": [{"carriageID": 1}, {"carriageID": 3}]})";
constexpr const char* kOneGunCar = R"({"locomotiveID": 1, "carriages": [{"carriageID": 1}]})";

class HangarRulesTest : public hangartest::HangarFixture {
protected:
    // The count keeps running through a whole test, so callers note it before a tap and compare
    // afterwards.
    int Vibrations() { return engine().Global<platform::Device>().VibrationCount(); }
};

TEST_F(HangarRulesTest, ACarriageIsInstalledOnlyWhenTheFreeEnergyCoversWhatItAddsToThePosition) {
    struct Case {
        const char* name;
        const char* train;
        int position;   // taps toward the rear
        int candidate;  // taps to the next candidate
        bool installed;
        std::vector<int> ids;
        float freeEnergy;
    };
    // What counts is the candidate's need less that of the carriage it replaces. A box car for a
    // gun car adds 2 - 3 = -1, so 1 free becomes 2; a gun car for a box car adds 1, so 2 free
    // becomes 1. At an occupied position the carousel starts with the installed carriage, so the
    // spare gun car is one tap away and the box car two. At the empty position behind the train
    // the spares come first, at 0 and 1.
    const Case cases[] = {
        {"append a gun car with 1 free", kThreeGunCars, 3, 0, false, {1, 1, 1}, 1.0f},
        {"append a box car with 1 free", kThreeGunCars, 3, 1, false, {1, 1, 1}, 1.0f},
        {"append a gun car with 4 free", kTwoGunCars, 2, 0, true, {1, 1, 1}, 1.0f},
        {"a gun car for a gun car needs nothing more", kThreeGunCars, 0, 1, true, {1, 1, 1}, 1.0f},
        {"a box car for a gun car gives energy back", kThreeGunCars, 0, 2, true, {3, 1, 1}, 2.0f},
        {"a gun car for a box car needs only the difference", kGunBoxGun, 1, 1, true, {1, 1, 1}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.train);
        Tap(Key::TrainRear, c.position);
        Tap(Key::CarriageNext, c.candidate);
        // The button reads "Uninstall" while the installed carriage is shown, so this makes sure
        // that the taps reached a spare.
        ASSERT_EQ(Caption("Carriages/Install"), "Install");
        // Noted before the tap, so that the checks below can tell this very carriage from another
        // of the same template.
        railguard::Carriage* candidate = hangar->CarriageSelector()->SelectedCarriage();
        const int vibrations = Vibrations();

        Tap(Key::CarriageInstall);

        EXPECT_EQ(Ids(), c.ids);
        EXPECT_FLOAT_EQ(FreeEnergy(), c.freeEnergy);
        ExpectInStep();
        EXPECT_EQ(Vibrations(), vibrations + (c.installed ? 0 : 1)) << "a refusal vibrates once";
        EXPECT_EQ(train().GetCarriageAt(c.position) == candidate, c.installed);
        EXPECT_EQ(hangar->CarriageSelector()->InstalledCarriage() == candidate, c.installed);
        if (c.installed) {
            EXPECT_EQ(hangar->TrainCarriageSelector()->SelectedIndex(), c.position) << "the selection stays";
        }
    }
}

TEST_F(HangarRulesTest, TheLastCarriageCannotGoAndAOneCarriageTrainOffersNoMove) {
    Open(kOneGunCar);
    EXPECT_EQ(Caption("Carriages/Install"), "Uninstall");
    EXPECT_FALSE(Shown("Carriages/Install"));
    EXPECT_FALSE(Shown("Carriages/SwapLeft"));
    EXPECT_FALSE(Shown("Carriages/SwapRight"));
    // The button is hidden, and a tap on its place must leave the train alone.
    Tap(Key::CarriageInstall);
    EXPECT_EQ(CarriageCount(), 1);

    // One step past the only carriage is the empty position behind the train, where the gun car
    // can be added.
    Tap(Key::TrainRear);
    Tap(Key::CarriageInstall);  // a gun car behind it: 6 of 10
    ASSERT_EQ(CarriageCount(), 2);
    EXPECT_EQ(Caption("Carriages/Install"), "Uninstall");
    EXPECT_TRUE(Shown("Carriages/Install"));
    EXPECT_TRUE(Shown("Carriages/SwapLeft"));
    EXPECT_TRUE(Shown("Carriages/SwapRight"));
}

TEST_F(HangarRulesTest, UninstallingSelectsThePositionInFrontAndOffersTheCarriageAgain) {
    struct Case {
        int position;
        int selectedAfter;
        std::vector<int> ids;
    };
    // The selection moves one place forward but stops at 0: positions 0, 1 and 2 give 0, 0 and 1.
    const Case cases[] = {{0, 0, {3, 1}}, {1, 0, {1, 1}}, {2, 1, {1, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Open(kGunBoxGun);
        Tap(Key::TrainRear, c.position);
        railguard::Carriage* removed = train().GetCarriageAt(c.position);
        Tap(Key::CarriageInstall);

        EXPECT_EQ(Ids(), c.ids);
        ExpectInStep();
        // Removing the box car leaves two gun cars using 6; removing either gun car leaves one of
        // each, using 5.
        EXPECT_FLOAT_EQ(FreeEnergy(), 10.0f - (c.position == 1 ? 6.0f : 5.0f));
        EXPECT_EQ(hangar->TrainCarriageSelector()->SelectedIndex(), c.selectedAfter);
        EXPECT_EQ(hangar->CarriageSelector()->InstalledCarriage(), train().GetCarriageAt(c.selectedAfter));
        const auto& list = *hangar->AvailableCarriages();
        // One installed carriage, one removed and two spares make 4; the carriages elsewhere on
        // the train are not offered.
        ASSERT_EQ(list.size(), 4u) << "the new position's carriage, the removed one and both spares";
        EXPECT_EQ(list[1], removed) << "offered again, waiting next in the carousel";
        const railguard::CarriageSelector& selector = *hangar->CarriageSelector();
        EXPECT_TRUE(removed->GetSceneObject().ActiveSelf());
        EXPECT_EQ(removed->GetTransform().Position(), selector.BasePosition() + selector.offset);
    }
}

TEST_F(HangarRulesTest, AMoveGoesOnePlaceAndNeverPastEitherEnd) {
    struct Case {
        const char* name;
        int position;
        Key swap;
        std::vector<int> ids;
        int selectedAfter;
    };
    // The first two cases push against an end and must change neither the order nor the selection;
    // the other two swap the pair.
    const Case cases[] = {
        {"front of the first", 0, Key::CarriageSwapFront, {1, 3}, 0},
        {"rear of the last", 1, Key::CarriageSwapRear, {1, 3}, 1},
        {"first to the rear", 0, Key::CarriageSwapRear, {3, 1}, 1},
        {"last to the front", 1, Key::CarriageSwapFront, {3, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kGunAndBox);
        Tap(Key::TrainRear, c.position);
        railguard::Carriage* moved = train().GetCarriageAt(c.position);
        Tap(c.swap);
        EXPECT_EQ(Ids(), c.ids);
        ExpectInStep();
        EXPECT_FLOAT_EQ(FreeEnergy(), 5.0f);
        EXPECT_EQ(hangar->TrainCarriageSelector()->SelectedIndex(), c.selectedAfter);
        EXPECT_EQ(train().GetCarriageAt(c.selectedAfter), moved) << "the selection follows the carriage";
    }
}

TEST_F(HangarRulesTest, AnItemGoesOnlyIntoASlotOfItsKindWhateverTheEnergy) {
    Open(kThreeGunCars);  // 1 free: items ask for none
    Tap(Key::ChangeState);
    Step();
    railguard::Carriage& car = *train().GetCarriageAt(0);
    struct Case {
        int slot;
        int candidate;
        const char* item;
        bool installed;
    };
    // The gun car's slots: 0 and 1 take small modules, 2 takes small cargo. Candidates are
    // the gun then the box; one installed elsewhere is no longer offered.
    const Case cases[] = {
        {0, 0, "Test Gun", true},
        {1, 0, "Test Box", false},
        {2, 0, "Test Box", true},
    };
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + std::string(" in slot ") + std::to_string(c.slot));
        // The slot selection carries over from case to case, so only the difference is tapped: 0,
        // 1 and 1 times.
        Tap(Key::SlotNext, c.slot - slot);
        slot = c.slot;
        Tap(Key::ItemNext, c.candidate);
        railguard::CarriageItemBase* item = hangar->ModuleSelector()->SelectedItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Text("ModuleText/Name"), c.item);
        const int vibrations = Vibrations();
        Tap(Key::ItemInstall);
        // The scene and the data are checked separately, as an install has to reach both and a
        // refusal neither.
        EXPECT_EQ(car.GetModuleAt(c.slot) == item, c.installed);
        EXPECT_EQ(car.Data()->Slots()[static_cast<std::size_t>(c.slot)]->Item() == item->Data(), c.installed);
        EXPECT_EQ(Vibrations(), vibrations + (c.installed ? 0 : 1));
        EXPECT_FLOAT_EQ(FreeEnergy(), 1.0f);
    }
}

}  // namespace
