/*
 * Installs, removes and replaces items on a live carriage, and checks that its slot data, its
 * transforms and its list of watched units stay in step. SetUp gives each test a fresh train of
 * one carriage with a gun in slot 0 and slots 1 and 2 empty, plus a loose gun and a loose box made
 * by the plugable factory. The tests call the carriage directly, then read the outcome back
 * through its getters, its data record and the event raised when its modules have died.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TestGunModule.h"
#include "TrainFixture.h"
#include "assembly/Carriage.h"
#include "assembly/ContainerCargo.h"
#include "assembly/PlugableFactory.h"
#include "assembly/Train.h"
#include "data/CargoData.h"
#include "data/CarriageData.h"
#include "data/SlotData.h"
#include "data/TrainData.h"

using railguard::CarriageItemBase;
using railguard::Team;

namespace {

class CarriageItemsTest : public testsupport::TrainFixture {
protected:
    void SetUp() override {
        auto data = constructor().GetTrainData(Team(1), Template(R"({"locomotiveID": 1, "carriages": [
            {"carriageID": 1, "modules": [{"index": 0, "key": {"slotType": "Module", "id": 1}}]}]})"));
        train = &constructor().CreateTrain(data, nullptr);
        carriage = train->Carriages()[0].Get();
        railguard::PlugableFactory factory(constructor().PlugableCollection());
        // Items come back in the order of the data, one per active template: the gun (Module 1)
        // first, then the box (Cargo 1). The two index reads below depend on that order.
        spares =
            factory.CreateItems(factory.GetAvailablePlugablesData(Team(1)), Make("Stock").GetTransform());
        spareGun = spares[0];
        spareBox = spares[1];
    }

    railguard::Train* train = nullptr;
    railguard::Carriage* carriage = nullptr;
    std::vector<CarriageItemBase*> spares;
    CarriageItemBase* spareGun = nullptr;
    CarriageItemBase* spareBox = nullptr;
};

TEST_F(CarriageItemsTest, CanInstallFollowsKindAndSizeWhateverTheSlotHolds) {
    EXPECT_TRUE(carriage->CanInstallItem(0, *spareGun)) << "occupied, same kind and size";
    EXPECT_TRUE(carriage->CanInstallItem(1, *spareGun));
    EXPECT_FALSE(carriage->CanInstallItem(2, *spareGun)) << "a gun in a cargo slot";
    EXPECT_TRUE(carriage->CanInstallItem(2, *spareBox));
    // With three slots, 3 is the first index past the end and -1 the last before the start. Both
    // throw, so false is kept for a real slot that the item does not fit.
    EXPECT_THROW(carriage->CanInstallItem(3, *spareBox), std::out_of_range);
    EXPECT_THROW(carriage->CanInstallItem(-1, *spareBox), std::out_of_range);
}

TEST_F(CarriageItemsTest, InstallHangsTheItemUnderItsSlotPointAndWatchesItsUnit) {
    Step();
    // Read before the install, because the item then moves from the stock object to the slot point
    // and the distance check needs the old placement.
    const glm::vec3 world = spareGun->GetTransform().Position();
    carriage->InstallItem(1, *spareGun);
    EXPECT_EQ(carriage->GetModuleAt(1), spareGun);
    EXPECT_EQ(carriage->Data()->Slots()[1]->Item(), spareGun->Data());
    EXPECT_EQ(spareGun->GetTransform().Parent(), &carriage->GetModuleSlotAt(1)->GetTransform());
    EXPECT_LT(glm::distance(spareGun->GetTransform().Position(), world), 1e-4f)
        << "keeps its world placement";
    // The gun built into slot 0 was watched already, so the second gun makes two.
    EXPECT_EQ(carriage->ModuleUnits().size(), 2u);

    // The getters answer null for index 3, where installing throws.
    EXPECT_THROW(carriage->InstallItem(3, *spareBox), std::out_of_range);
    EXPECT_EQ(carriage->GetModuleAt(3), nullptr);
    EXPECT_EQ(carriage->GetModuleSlotAt(3), nullptr);
}

TEST_F(CarriageItemsTest, UninstallHandsTheItemOutAndStopsWatchingItsUnit) {
    // Starts as a real item, so the null check proves that a failed uninstall clears the caller's
    // pointer.
    CarriageItemBase* out = spareBox;
    EXPECT_FALSE(carriage->UninstallItemAt(1, out));
    EXPECT_EQ(out, nullptr);

    CarriageItemBase* installed = carriage->GetModuleAt(0);
    ASSERT_TRUE(carriage->UninstallItemAt(0, out));
    EXPECT_EQ(out, installed);
    EXPECT_TRUE(carriage->Data()->Slots()[0]->IsEmpty());
    EXPECT_TRUE(carriage->ModuleUnits().empty());
    EXPECT_EQ(out->GetTransform().Parent(), &carriage->GetModuleSlotAt(0)->GetTransform())
        << "left where it is";

    int allDied = 0;
    carriage->OnAllModulesAreDied.Subscribe([&] { ++allDied; });
    // This was the carriage's only module unit, so if it were still watched, its death would leave
    // no module alive and raise the event.
    out->GetComponent<railguard::Unit>()->Kill();
    EXPECT_EQ(allDied, 0) << "no longer watched";
}

TEST_F(CarriageItemsTest, InstallOverAnOccupiedSlotStopsWatchingTheReplacedUnit) {
    // Fetched before the install, after which slot 0 answers with the new gun.
    auto* replacedUnit = carriage->GetModuleAt(0)->GetComponent<railguard::Unit>();
    ASSERT_NE(replacedUnit, nullptr);
    carriage->InstallItem(0, *spareGun);
    auto* newUnit = spareGun->GetComponent<railguard::Unit>();
    ASSERT_EQ(carriage->ModuleUnits().size(), 1u);
    EXPECT_EQ(carriage->ModuleUnits()[0].Get(), newUnit);

    int allDied = 0;
    carriage->OnAllModulesAreDied.Subscribe([&] { ++allDied; });
    replacedUnit->Kill();
    EXPECT_EQ(allDied, 0) << "the replaced item no longer counts among the modules";
    EXPECT_FALSE(carriage->IsAllModulesAreDead());

    // Killing the carriage's own unit kills the installed gun too. That gun is the last one
    // watched, so the event comes exactly once.
    carriage->unit->Kill();
    EXPECT_TRUE(newUnit->IsDead());
    EXPECT_EQ(allDied, 1);
    EXPECT_TRUE(carriage->IsAllModulesAreDead());
}

TEST_F(CarriageItemsTest, AReplacedItemDestroyedBeforehandIsForgottenToo) {
    // The object is gone at once, while the slot has not been told. A unit left behind in the
    // watched list would make its size 2 after the install.
    engine().DestroyImmediate(carriage->GetModuleAt(0)->GetSceneObject());
    carriage->InstallItem(0, *spareGun);
    ASSERT_EQ(carriage->ModuleUnits().size(), 1u);
    EXPECT_EQ(carriage->ModuleUnits()[0].Get(), spareGun->GetComponent<railguard::Unit>());

    // The same when the destroyed item is taken out instead.
    CarriageItemBase* out = nullptr;
    engine().DestroyImmediate(spareGun->GetSceneObject());
    // The uninstall succeeds because the slot was filled, even though the item's object no longer
    // exists.
    EXPECT_TRUE(carriage->UninstallItemAt(0, out));
    EXPECT_TRUE(carriage->ModuleUnits().empty());
}

TEST_F(CarriageItemsTest, ShowHUDReachesEveryInstalledItem) {
    auto* gun = dynamic_cast<testsupport::TestGunModule*>(carriage->GetModuleAt(0));
    ASSERT_NE(gun, nullptr);
    train->ShowHUD(true);
    EXPECT_TRUE(gun->hudShown);
    train->ShowHUD(false);
    EXPECT_FALSE(gun->hudShown);
}

TEST_F(CarriageItemsTest, AnItemRefusesDataOfAnotherType) {
    auto* box = dynamic_cast<railguard::ContainerCargo*>(spareBox);
    ASSERT_NE(box, nullptr);
    struct Case {
        std::shared_ptr<railguard::IPlugable> data;
        const char* message;
    };
    const Case cases[] = {
        {spareGun->Data(), "Data is CannonModuleData but expected ContainerCargoData"},
        {nullptr, "Data is null but expected ContainerCargoData"},
    };
    // Init has to refuse before it stores anything, so the box must still hold this same record
    // after each case.
    const auto before = box->Data();
    for (const Case& c : cases) {
        try {
            box->Init(c.data);
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(box->Data(), before);
    }
}

}  // namespace
