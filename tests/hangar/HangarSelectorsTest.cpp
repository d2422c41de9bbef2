/*
 * Taps through the hangar's walkers and carousels and checks the index, position, visibility,
 * captions and raised events that follow. A walker picks a place in the train or a slot of a
 * carriage, and a carousel then offers the candidates for that place, so the carousel tests walk
 * first and browse after. Subscribed lambdas record the selections, which makes a blocked move
 * show up as an event that never came. Settle lets running movements finish before a final
 * position is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "HangarFixture.h"
#include "assembly/Carriage.h"
#include "combat/CarriageItemBase.h"
#include "platform/vcam/VirtualCamera.h"

using hangartest::Key;
using railguard::Carriage;
using railguard::CarriageItemBase;

namespace {

constexpr const char* kGunAndBox =
    R"({"locomotiveID": 1, "carriages": [{"carriageID": 1}, {"carriageID": 3}]})";
constexpr const char* kOneGunCar = R"({"locomotiveID": 1, "carriages": [{"carriageID": 1}]})";

class HangarSelectorsTest : public hangartest::HangarFixture {
protected:
    static bool Visible(const platform::Component& c) { return c.GetSceneObject().ActiveSelf(); }
    static glm::vec3 At(const platform::Component& c) { return c.GetTransform().Position(); }
    template <class List, class T>
    static bool Holds(const List& list, const T* element) {
        // Compares addresses, so another carriage or item with the same id does not count as a
        // match.
        return std::find(list.begin(), list.end(), element) != list.end();
    }
};

TEST_F(HangarSelectorsTest, TheCarouselStandsInTheEmptyPlaceAndStopsAtBothEndsWithAPunch) {
    Open(kGunAndBox);
    std::vector<Carriage*> selected;
    railguard::CarriageSelector& carousel = *hangar->CarriageSelector();
    carousel.OnSelectCarriage.Subscribe([&selected](Carriage* c) { selected.push_back(c); });
    // With two carriages, indices 0 and 1 are the carriages themselves and index 2 is the empty
    // place behind them.
    Tap(Key::TrainRear, 2);
    Settle();

    const Carriage& last = *train().GetCarriageAt(1);
    ASSERT_EQ(hangar->TrainCarriageSelector()->SelectedIndex(), 2);
    // The place starts at the last carriage and lies one carriage size further along negative z.
    // With the last one at z = -4 and a size of 3 along z, the carousel stands at z = -7.
    EXPECT_EQ(carousel.BasePosition(), last.Position() + glm::vec3(0, 0, -1) * last.Size());
    ASSERT_EQ(hangar->AvailableCarriages()->size(), 2u);
    Carriage& gunCar = *carousel.SelectedCarriage();
    Carriage& boxCar = *(*hangar->AvailableCarriages())[1];
    EXPECT_EQ(gunCar.Data()->ID(), 1);
    EXPECT_TRUE(Visible(gunCar) && Visible(boxCar));
    EXPECT_EQ(At(gunCar), carousel.BasePosition()) << "the first candidate stands in the place";
    EXPECT_EQ(At(boxCar), carousel.BasePosition() + carousel.offset) << "the next one waits above";
    EXPECT_EQ(Text("CarriageText/Name"), "Gun Car");
    EXPECT_EQ(Caption("Carriages/Install"), "Install");
    EXPECT_FALSE(Shown("Carriages/SwapLeft") || Shown("Carriages/SwapRight"));
    EXPECT_EQ(CameraAt(), carousel.BasePosition() + hangar->TrainCarriageSelector()->cameraOffset);

    Tap(Key::CarriagePrevious);
    // Read before Settle, while the punch is still moving the car. After Settle it would be back
    // and the punch could not be seen.
    EXPECT_NE(At(gunCar), carousel.BasePosition()) << "thrown by the punch";
    Settle();
    EXPECT_EQ(At(gunCar), carousel.BasePosition()) << "and back";
    // The list was subscribed before the walk to the empty place, so this also shows that walking
    // there raised no carousel selection.
    EXPECT_TRUE(selected.empty()) << "no wrap to the last candidate";

    Tap(Key::CarriageNext);
    Settle();
    EXPECT_EQ(selected, std::vector<Carriage*>{&boxCar});
    EXPECT_EQ(At(boxCar), carousel.BasePosition());
    EXPECT_FALSE(Visible(gunCar)) << "hidden once it has gone down";
    EXPECT_EQ(Text("CarriageText/Name"), "Box Car");

    Tap(Key::CarriageNext);
    Settle();
    EXPECT_EQ(selected.size(), 1u) << "no wrap to the first candidate";
    EXPECT_EQ(At(boxCar), carousel.BasePosition());

    Tap(Key::CarriagePrevious);
    Settle();
    EXPECT_EQ(selected.back(), &gunCar);
    EXPECT_EQ(At(gunCar), carousel.BasePosition());
    EXPECT_TRUE(Visible(boxCar));
    EXPECT_FLOAT_EQ(At(boxCar).y, carousel.BasePosition().y + carousel.offset.y);

    // Installed here, it stays in the list at its index until the selection moves on.
    Tap(Key::CarriageInstall);
    // The candidate object itself goes into the train, so the pointer taken from the carousel
    // stays good for the checks below.
    ASSERT_EQ(train().GetCarriageAt(2), &gunCar);
    EXPECT_EQ(Caption("Carriages/Install"), "Uninstall");
    EXPECT_EQ((*hangar->AvailableCarriages())[0], &gunCar);
    Tap(Key::TrainFront);
    Settle();
    // The walk from index 2 to index 1 builds the list for a new place. The carriage installed at
    // that place leads it, the spare box car stays in, and the gun car drops out because it is now
    // installed at index 2.
    EXPECT_FALSE(Holds(*hangar->AvailableCarriages(), &gunCar));
    EXPECT_TRUE(Visible(gunCar));
    EXPECT_EQ(At(gunCar), gunCar.Position()) << "back at its place in the train";
    EXPECT_EQ((*hangar->AvailableCarriages())[0], train().GetCarriageAt(1));
    EXPECT_TRUE(Holds(*hangar->AvailableCarriages(), &boxCar));
}

TEST_F(HangarSelectorsTest, ASingleCandidateOnlyPunchesAndTheInstalledItemRejoinsItsSlotsList) {
    Open(kOneGunCar);
    Tap(Key::ChangeState);
    Step();
    railguard::ModuleSelector& carousel = *hangar->ModuleSelector();
    Carriage& car = *train().GetCarriageAt(0);
    Tap(Key::ItemInstall);  // the gun into slot 0
    CarriageItemBase* gun = car.GetModuleAt(0);
    ASSERT_NE(gun, nullptr);

    int selections = 0;
    carousel.OnSelectCarriageItem.Subscribe([&selections](CarriageItemBase*) { ++selections; });
    Tap(Key::SlotNext);
    Settle();
    // There are two items in all. With the gun in slot 0, only the box is left to offer for slot
    // 1.
    ASSERT_EQ(hangar->AvailableItems()->size(), 1u) << "the gun is installed elsewhere";
    CarriageItemBase& box = *carousel.SelectedItem();
    EXPECT_EQ(At(box), carousel.BasePosition());
    EXPECT_EQ(At(*gun), car.GetModuleSlotAt(0)->GetTransform().Position()) << "the gun stays in its slot";
    EXPECT_TRUE(Visible(*gun));
    // A lone candidate is both the first and the last, so either direction is a blocked end: the
    // item punches and returns, and no selection is raised.
    Tap(Key::ItemNext);
    Tap(Key::ItemPrevious);
    Settle();
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(At(box), carousel.BasePosition());
    EXPECT_FALSE(Shown("Modules/SwapLeft") || Shown("Modules/SwapRight")) << "items never swap";

    Tap(Key::SlotPrevious);
    // Back at slot 0 the gun counts again, because the item in the slot being edited belongs to
    // that slot's own list.
    ASSERT_EQ(hangar->AvailableItems()->size(), 2u);
    EXPECT_EQ((*hangar->AvailableItems())[0], gun) << "the slot's item is browsed first";
    EXPECT_EQ(Caption("Modules/Install"), "Uninstall");
    EXPECT_EQ(Text("ModuleText/Name"), "Test Gun");
}

TEST_F(HangarSelectorsTest, TheWalkersClampAndStopAtTheirEnds) {
    Open(kGunAndBox);
    railguard::TrainCarriageSelector& walker = *hangar->TrainCarriageSelector();
    std::vector<int> indices;
    walker.OnSelectTrainCarriage.Subscribe([&indices](Carriage*, glm::vec3, int i) { indices.push_back(i); });
    // Two carriages and the empty place make 0 to 2 the valid range, so -1 becomes 0 and 99
    // becomes 2.
    const struct {
        int asked;
        int selected;
    } clamps[] = {{-1, 0}, {1, 1}, {2, 2}, {99, 2}};
    for (const auto& c : clamps) {
        walker.SetIndex(c.asked);
        EXPECT_EQ(walker.SelectedIndex(), c.selected) << c.asked;
        EXPECT_EQ(indices.back(), c.selected);
    }
    Tap(Key::TrainRear);
    EXPECT_EQ(walker.SelectedIndex(), 2) << "nothing behind the empty place";
    Tap(Key::TrainFront, 4);
    EXPECT_EQ(walker.SelectedIndex(), 0) << "nothing in front of the first carriage";
    // The four SetIndex calls raise 0, 1, 2 and 2, so a call that leaves the index unchanged still
    // raises an event. The blocked tap to the rear adds nothing, and of the four taps to the front
    // only the two that move add 1 and 0.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 2, 1, 0}));

    Tap(Key::ChangeState);
    Step();
    // The gun car has three slots, so two of the four taps run into the end.
    Tap(Key::SlotNext, 4);
    EXPECT_EQ(hangar->CarriageSlotSelector()->SelectedIndex(), 2) << "the gun car's last slot";
    Tap(Key::SlotPrevious, 4);
    EXPECT_EQ(hangar->CarriageSlotSelector()->SelectedIndex(), 0);
}

TEST_F(HangarSelectorsTest, ATrainWithoutCarriagesHasNoPositionToShow) {
    railguard::Train& empty = constructor().CreateTrain(
        constructor().GetTrainData(railguard::Team(1), Template(R"({"locomotiveID": 1, "carriages": []})")),
        nullptr);
    railguard::TrainCarriageSelector& walker = *hangar->TrainCarriageSelector();
    walker.Init(empty);
    int selections = 0;
    // Subscribed after Init, so only what SelectCarriage raises can be counted.
    walker.OnSelectTrainCarriage.Subscribe([&selections](Carriage*, glm::vec3, int) { ++selections; });
    const glm::vec3 before = CameraAt();
    // With no carriage to measure from there is no position, not even an empty place at index 0.
    // The call throws before it moves the camera or raises an event, which the checks below
    // confirm.
    EXPECT_THROW(walker.SelectCarriage(0), std::logic_error);
    Settle();
    EXPECT_EQ(CameraAt(), before);
    EXPECT_EQ(selections, 0);
}

}  // namespace
