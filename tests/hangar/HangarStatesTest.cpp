/*
 * Checks the hangar's two states, one for the carriages of the train and one for the slots of a
 * single carriage, and what each shows and does when its buttons are tapped. The state button
 * swaps them, and with them the panels, the caption and the camera target, while the selected
 * train position carries over. Edits change both the objects in the scene and the TrainData given
 * to the hangar, and that same data goes out when a battle starts. The last test takes the hangar
 * and its selectors apart in steps and keeps tapping, to show that no button reaches a destroyed
 * object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HangarFixture.h"
#include "assembly/Carriage.h"
#include "combat/CarriageItemBase.h"
#include "data/CarriageData.h"
#include "data/SlotData.h"
#include "hangar/HangarState_HandleCarriageSlots.h"
#include "hangar/HangarState_HandleTrainCarriages.h"
#include "platform/ui/Graphic.h"
#include "platform/vcam/VirtualCamera.h"

using hangartest::Key;
using railguard::HangarState_HandleCarriageSlots;
using railguard::HangarState_HandleTrainCarriages;

namespace {

constexpr const char* kGunAndBox =
    R"({"locomotiveID": 1, "carriages": [{"carriageID": 1}, {"carriageID": 3}]})";
constexpr const char* kOneGunCar = R"({"locomotiveID": 1, "carriages": [{"carriageID": 1}]})";
constexpr const char* kFourGunCars = R"({"locomotiveID": 1, "carriages": [
    {"carriageID": 1}, {"carriageID": 1}, {"carriageID": 1}, {"carriageID": 1}]})";

class HangarStatesTest : public hangartest::HangarFixture {
protected:
    template <class State>
    State* Current() const {
        // Gives null when the machine is in another state, so one call serves both to test for a
        // state and to reach its members.
        return dynamic_cast<State*>(hangar->StateMachine()->CurrentState().get());
    }
    railguard::TrainEnergyFigure* EnergyFigure() const {
        return hangar->GetTransform()
            .Find("UI/Energy")
            ->GetSceneObject()
            .GetComponent<railguard::TrainEnergyFigure>();
    }
    // A panel is judged by one of its buttons: SlotWalk is looked up as SlotWalk/Left and Modules
    // as Modules/Next. A panel whose buttons have other names needs a case in FirstButton.
    bool PanelShown(const char* panel) const { return Shown(std::string(panel) + "/" + FirstButton(panel)); }
    static std::string FirstButton(const std::string& panel) {
        return panel == "TrainWalk" || panel == "SlotWalk" ? "Left" : "Next";
    }
};

TEST_F(HangarStatesTest, TheTrainStateAndTheSlotsStateHandOverTheScreen) {
    Open(kGunAndBox);
    Settle();
    // An opened hangar starts in the train state at position 0.
    ASSERT_NE(Current<HangarState_HandleTrainCarriages>(), nullptr);
    EXPECT_EQ(hangar->StateMachine()->name, "Hangar");
    EXPECT_EQ(hangar->TrainCarriageSelector()->SelectedIndex(), 0);
    EXPECT_EQ(Text("CarriageText/Name"), "Gun Car") << "the carriage at position 0";
    EXPECT_EQ(Caption("Screen/ChangeState"), "Overview carriage");
    EXPECT_TRUE(PanelShown("TrainWalk") && PanelShown("Carriages"));
    EXPECT_FALSE(PanelShown("SlotWalk") || PanelShown("Modules"));
    EXPECT_EQ(CameraAt(),
              train().GetCarriageAt(0)->Position() + hangar->TrainCarriageSelector()->cameraOffset);

    Tap(Key::TrainRear, 2);  // the empty place behind the box car
    Tap(Key::ChangeState);
    Step();
    // The tap is ignored at the empty place, so the train state stays in charge.
    EXPECT_NE(Current<HangarState_HandleTrainCarriages>(), nullptr) << "no carriage there to open";

    Tap(Key::TrainFront);
    Tap(Key::ChangeState);
    Step();
    auto* slots = Current<HangarState_HandleCarriageSlots>();
    ASSERT_NE(slots, nullptr);
    railguard::Carriage* boxCar = train().GetCarriageAt(1);
    EXPECT_EQ(slots->EditedCarriage(), boxCar);
    EXPECT_EQ(hangar->CarriageSlotSelector()->SelectedIndex(), 0);
    EXPECT_EQ(Caption("Screen/ChangeState"), "Overview train");
    EXPECT_FALSE(PanelShown("TrainWalk") || PanelShown("Carriages"));
    EXPECT_TRUE(PanelShown("SlotWalk") && PanelShown("Modules"));
    EXPECT_TRUE(boxCar->GetSceneObject().ActiveSelf()) << "the edited carriage stands in the train";
    // Browsing can leave a carriage away from its place in the train, so its transform is compared
    // with the position the train gives it.
    EXPECT_EQ(boxCar->GetTransform().Position(), boxCar->Position());
    Settle();
    // The camera takes time to travel, so it is compared only after Settle. Its target is now the
    // slot plus the slot walker's own offset, no longer the carriage.
    EXPECT_EQ(CameraAt(), boxCar->GetModuleSlotAt(0)->GetTransform().Position() +
                              hangar->CarriageSlotSelector()->cameraOffset);
    Tap(Key::SlotNext);
    EXPECT_EQ(hangar->CarriageSlotSelector()->SelectedIndex(), 0) << "the box car has one slot";

    Tap(Key::ChangeState);
    Step();
    ASSERT_NE(Current<HangarState_HandleTrainCarriages>(), nullptr);
    // The walker keeps its index while the slots are open, so leaving them returns to the carriage
    // that was edited.
    EXPECT_EQ(hangar->TrainCarriageSelector()->SelectedIndex(), 1) << "back at the same position";
    EXPECT_EQ(hangar->CarriageSelector()->InstalledCarriage(), boxCar);
    EXPECT_EQ(Text("CarriageText/Name"), "Box Car");
    EXPECT_EQ(Caption("Screen/ChangeState"), "Overview carriage");
    // At an occupied place the installed carriage is listed along with the spares. The empty place
    // behind the same train would list only the two spares.
    EXPECT_EQ(hangar->AvailableCarriages()->size(), 3u) << "the box car and both spares";
    EXPECT_TRUE(PanelShown("TrainWalk") && PanelShown("Carriages"));
    EXPECT_FALSE(PanelShown("SlotWalk") || PanelShown("Modules"));

    Tap(Key::TrainFront);
    Tap(Key::ChangeState);
    Step();
    ASSERT_NE(Current<HangarState_HandleCarriageSlots>(), nullptr);
    // The slot index goes to 1, the slots are closed and opened again, and the index is back at 0.
    // Unlike the train position it does not survive a visit.
    Tap(Key::SlotNext);
    Tap(Key::ChangeState);
    Step();
    Tap(Key::ChangeState);
    Step();
    EXPECT_EQ(hangar->CarriageSlotSelector()->SelectedIndex(), 0) << "every visit opens slot 0";
}

TEST_F(HangarStatesTest, ACarriageWithoutSlotsHasNoSlotsToOpen) {
    // Carriage 2 has no slot at all.
    Open(R"({"locomotiveID": 1, "carriages": [{"carriageID": 2}, {"carriageID": 1}]})");
    Settle();
    Tap(Key::ChangeState);
    Step();
    // Without a slot there is nothing to select, so the tap changes neither the state nor the
    // caption. The gun car below shows that the same button works where slots exist.
    EXPECT_NE(Current<HangarState_HandleTrainCarriages>(), nullptr);
    EXPECT_EQ(Caption("Screen/ChangeState"), "Overview carriage");

    Tap(Key::TrainRear);
    Tap(Key::ChangeState);
    Step();
    EXPECT_NE(Current<HangarState_HandleCarriageSlots>(), nullptr) << "the gun car behind it has slots";
}

TEST_F(HangarStatesTest, AnUninstalledItemStaysInPlaceAndAReplacedOneGoesBackUnderTheHangar) {
    Open(kOneGunCar);
    Tap(Key::ChangeState);
    Step();
    railguard::Carriage& car = *train().GetCarriageAt(0);
    // A reference and not a copy, so each later read shows the candidates as they stand at that
    // moment.
    const auto& items = *hangar->AvailableItems();
    railguard::ModuleSelector& selector = *hangar->ModuleSelector();
    std::vector<std::pair<railguard::CarriageItemBase*, int>> installs;
    selector.OnInstallCarriageItem.Subscribe(
        [&installs](railguard::CarriageItemBase* item, int slot) { installs.emplace_back(item, slot); });

    // Slot 2 takes cargo: the box, the second candidate.
    Tap(Key::SlotNext, 2);
    Tap(Key::ItemNext);
    railguard::CarriageItemBase* box = selector.SelectedItem();
    Tap(Key::ItemInstall);
    ASSERT_EQ(car.GetModuleAt(2), box);
    EXPECT_EQ(box->GetTransform().Parent(), &car.GetModuleSlotAt(2)->GetTransform());
    EXPECT_EQ(Caption("Modules/Install"), "Uninstall");
    Settle();
    // Taken once the item is at rest, so that the comparison after the uninstall is not upset by a
    // movement still under way.
    const glm::vec3 standing = box->GetTransform().Position();

    // The same button uninstalls now, because the selected item is the one in the slot.
    Tap(Key::ItemInstall);
    EXPECT_EQ(car.GetModuleAt(2), nullptr);
    EXPECT_EQ(car.Data()->Slots()[2]->Item(), nullptr);
    EXPECT_TRUE(box->GetSceneObject().ActiveSelf());
    EXPECT_EQ(box->GetTransform().Position(), standing) << "it stays where it stood";
    // The item changes parent from the slot to the hangar, yet its world position is kept. A plain
    // change of parent with the old local position would make it jump.
    EXPECT_EQ(box->GetTransform().Parent(), &hangar->GetTransform());
    EXPECT_EQ(Caption("Modules/Install"), "Install");
    EXPECT_EQ(selector.SelectedItem(), box);

    Tap(Key::ItemInstall);
    EXPECT_EQ(car.GetModuleAt(2), box);
    // Two entries for three taps: the uninstall in between raises no install event.
    ASSERT_EQ(installs.size(), 2u);
    EXPECT_EQ(installs[1], std::make_pair(box, 2)) << "the same item into the same slot";

    // A gun into slot 0, then another item over it: the first comes out under the hangar.
    Tap(Key::SlotPrevious, 2);
    Tap(Key::ItemInstall);
    railguard::CarriageItemBase* gun = car.GetModuleAt(0);
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(items.size(), 1u) << "the installed gun is the only candidate here";
    // The box sits in slot 2 and the gun in slot 0, so the carousel has no other item to offer
    // here. A second one is made by the factory, under the hangar like the others.
    railguard::CarriageItemBase* spare =
        hangar->PlugableFactory()
            ->CreateItems(hangar->PlugableFactory()->GetAvailablePlugablesData(railguard::Team(1)),
                          hangar->GetTransform())
            .front();
    // Raised by hand to reach the case of an occupied slot, which taps cannot produce with a
    // single candidate. The item goes into the slot and into the slot's data, and the old gun must
    // come out and not be left behind under the slot.
    selector.OnInstallCarriageItem.Raise(spare, 0);
    EXPECT_EQ(car.GetModuleAt(0), spare);
    EXPECT_EQ(car.Data()->Slots()[0]->Item(), spare->Data());
    EXPECT_EQ(gun->GetTransform().Parent(), &hangar->GetTransform());
}

TEST_F(HangarStatesTest, TheBattleButtonHandsOnTheEditedDataOnlyForATrainThatMayFight) {
    std::vector<std::shared_ptr<railguard::TrainData>> battles;
    int scenarios = 0;
    // Called after each Open, because the hangar that Open sets up has none of the earlier
    // subscriptions. The lambda reads the hangar member when it runs, so it subscribes to the
    // current one.
    auto listen = [&] {
        hangar->OnToBattle.Subscribe(
            [&battles](std::shared_ptr<railguard::TrainData> d) { battles.push_back(d); });
        hangar->OnToScenario.Subscribe([&scenarios] { ++scenarios; });
    };

    Open(kFourGunCars);  // 12 of 10
    listen();
    // Each gun car costs 3, so four make 12 against a limit of 10 and the figure turns red.
    // Without the first car it is 9 and white again.
    EXPECT_EQ(Text("Energy"), "12 / 10");
    EXPECT_EQ(EnergyFigure()->label->color, glm::vec4(1, 0, 0, 1));
    Tap(Key::Battle);
    EXPECT_TRUE(battles.empty()) << "over budget";
    Tap(Key::CarriageInstall);  // uninstall the first gun car: 9 of 10
    Step();
    EXPECT_EQ(Text("Energy"), "9 / 10");
    EXPECT_EQ(EnergyFigure()->label->color, glm::vec4(1, 1, 1, 1));
    Tap(Key::Battle);
    ASSERT_EQ(battles.size(), 1u);
    // Compares shared pointers. The uninstall changed this object in place, which is why its count
    // is 3 and no copy has to be handed back.
    EXPECT_EQ(battles[0], data) << "the very data the hangar was given";
    EXPECT_EQ(battles[0]->CarriagesCount(), 3u);

    battles.clear();
    Open(kOneGunCar);
    listen();
    Tap(Key::ChangeState);
    Tap(Key::Battle);
    ASSERT_EQ(battles.size(), 1u) << "in the slots state too";
    EXPECT_EQ(battles[0], data);
    Tap(Key::Scenario);
    EXPECT_EQ(scenarios, 1);
}

TEST_F(HangarStatesTest, TheSettingsButtonOpensTheOverlayWhichStopsGameTime) {
    Open(kGunAndBox);
    railguard::UISettings* overlay = hangar->uiSettings.Get();
    ASSERT_NE(overlay, nullptr);
    // Checked first, since an overlay that was already open would make the check after the tap
    // meaningless.
    EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf()) << "the hangar opens with the overlay shut";
    Tap(Key::Settings);
    EXPECT_TRUE(overlay->GetSceneObject().ActiveSelf());
    EXPECT_EQ(engine().GetTime().timeScale, 0.0f);
}

TEST_F(HangarStatesTest, ATapAfterTheHangarIsGoneReachesNoState) {
    Open(kGunAndBox);
    Tap(Key::TrainRear);
    // Fetched while the hangar still exists, because the selectors outlive it in this test and can
    // no longer be reached through it.
    railguard::CarriageSelector* carousel = hangar->CarriageSelector();
    railguard::TrainCarriageSelector* walker = hangar->TrainCarriageSelector();
    // The hangar goes first and the selectors stay, so the taps that follow still find live
    // selectors but no hangar behind their events.
    engine().DestroyImmediate(*hangar);
    Step();
    Tap(Key::CarriageNext);
    Tap(Key::CarriageInstall);
    Tap(Key::TrainRear);
    Tap(Key::ChangeState);
    Tap(Key::Battle);
    Tap(Key::CarriageNext);  // a carousel move under way
    // Destroyed in the middle of a move. Settle then runs the frames in which anything left of
    // that move would touch the destroyed carousel.
    engine().DestroyImmediate(*carousel);
    engine().DestroyImmediate(*walker);
    Settle();
    Tap(Key::CarriageNext);
    Tap(Key::CarriageInstall);
    Tap(Key::TrainRear);
    SUCCEED() << "nothing left to call: the sanitizers watch the rest";
}

}  // namespace
