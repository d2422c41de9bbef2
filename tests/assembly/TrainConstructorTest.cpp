/*
 * Checks the two steps from a train template to a live train: GetTrainData makes the data records,
 * and CreateTrain builds and couples objects that keep those very records. The two factories that
 * make loose carriages and items are covered as well. Templates are written as JSON, and the
 * expected numbers come from the fixture's small collections, such as a locomotive with 10 energy.
 * Unusable input ends in one of two ways: an item that has no fitting slot is dropped silently,
 * while a lookup that finds no entry or several throws a ContentException.
 */
#include <gtest/gtest.h>

#include "TrainFixture.h"
#include "assembly/Carriage.h"
#include "assembly/CarriageFactory.h"
#include "assembly/ContainerCargo.h"
#include "assembly/PlugableFactory.h"
#include "assembly/Train.h"
#include "data/CarriageData.h"
#include "data/LocomotiveData.h"
#include "data/SlotData.h"
#include "data/TrainData.h"
#include "data/ValueData.h"
#include "platform/content/ContentError.h"

using railguard::Team;

namespace {

class TrainConstructorTest : public testsupport::TrainFixture {};

// Slot 1 of the first carriage is left unnamed on purpose, so a test can see that it stays empty
// between two filled ones.
constexpr const char* kFullTrain = R"({"locomotiveID": 1, "carriages": [
    {"carriageID": 1, "modules": [
        {"index": 0, "key": {"slotType": "Module", "id": 1}},
        {"index": 2, "key": {"slotType": "Cargo", "id": 1}}]},
    {"carriageID": 3, "modules": [{"index": 0, "key": {"slotType": "Cargo", "id": 1}}]}]})";

TEST_F(TrainConstructorTest, TrainDataHasItemsWhereTheTemplateSaysAndDrawsTheCarriagesEnergy) {
    const auto data = constructor().GetTrainData(Team(1), Template(kFullTrain));
    ASSERT_EQ(data->CarriagesCount(), 2u);
    EXPECT_EQ(data->Team(), Team(1));
    EXPECT_EQ(data->Locomotive()->ID(), 1);
    // The locomotive's 10 energy pays 3 for the first carriage and 2 for the second, which leaves
    // 5.
    EXPECT_FLOAT_EQ(data->Locomotive()->EnergyData()->CurrentValue(), 10.0f - 3.0f - 2.0f);
    EXPECT_FLOAT_EQ(data->Locomotive()->BattleEnergyData()->MaxValue(), 100.0f);
    EXPECT_FLOAT_EQ(data->Locomotive()->RegeneratePerSecond(), 5.0f);

    const auto& gunCar = *data->Carriages()[0];
    EXPECT_EQ(gunCar.ID(), 1);
    EXPECT_EQ(gunCar.RequiredEnergy(), 3);
    EXPECT_EQ(gunCar.Team(), Team(1));
    ASSERT_EQ(gunCar.Slots().size(), 3u);
    // Has to stop the test on failure, because the next line reads the item's key through the
    // slot.
    ASSERT_FALSE(gunCar.Slots()[0]->IsEmpty());
    EXPECT_EQ(gunCar.Slots()[0]->Item()->Key(), railguard::PlugableKey(railguard::SlotType::Module, 1));
    EXPECT_TRUE(gunCar.Slots()[1]->IsEmpty());
    EXPECT_FALSE(gunCar.Slots()[2]->IsEmpty());
    EXPECT_FALSE(data->Carriages()[1]->Slots()[0]->IsEmpty());
}

TEST_F(TrainConstructorTest, EdgeTemplatesBuildWhatTheyCan) {
    struct Case {
        const char* label;
        const char* json;
        std::size_t filledSlots;
    };
    // Each case expects zero filled slots and no exception. Index 7 is beyond a carriage with
    // three slots, and the cargo item exists but is of the wrong kind for slot 0.
    const Case cases[] = {
        {"empty modules list", R"({"locomotiveID": 1, "carriages": [{"carriageID": 1, "modules": []}]})", 0},
        {"index beyond the slots",
         R"({"locomotiveID": 1, "carriages": [{"carriageID": 1, "modules": [
             {"index": 7, "key": {"slotType": "Module", "id": 1}}]}]})",
         0},
        {"cargo named for a module slot",
         R"({"locomotiveID": 1, "carriages": [{"carriageID": 1, "modules": [
             {"index": 0, "key": {"slotType": "Cargo", "id": 1}}]}]})",
         0},
    };
    for (const Case& c : cases) {
        const auto data = constructor().GetTrainData(Team(2), Template(c.json));
        std::size_t filled = 0;
        // Counts over all the slots, so an item that landed in a different slot from the one named
        // would show up too.
        for (const auto& slot : data->Carriages()[0]->Slots()) {
            filled += slot->IsEmpty() ? 0 : 1;
        }
        EXPECT_EQ(filled, c.filledSlots) << c.label;
    }
}

TEST_F(TrainConstructorTest, NoCarriagesLeavesTheEnergyUntouchedAndTheTrainUnassembled) {
    const auto data =
        constructor().GetTrainData(Team(1), Template(R"({"locomotiveID": 1, "carriages": []})"));
    // The data is still returned for a train without carriages. IsAssembled is what tells it from
    // a complete one, and with nothing to pay for the energy stays at 10.
    EXPECT_FALSE(data->IsAssembled());
    EXPECT_FLOAT_EQ(data->Locomotive()->EnergyData()->CurrentValue(), 10.0f);
}

TEST_F(TrainConstructorTest, EveryCallBuildsIndependentRecords) {
    const auto first = constructor().GetTrainData(Team(1), Template(kFullTrain));
    const auto second = constructor().GetTrainData(Team(1), Template(kFullTrain));
    EXPECT_NE(first->Locomotive()->EnergyData(), second->Locomotive()->EnergyData());
    EXPECT_NE(first->Carriages()[0]->HealthData(), second->Carriages()[0]->HealthData());
    EXPECT_NE(first->Carriages()[0]->Slots()[0]->Item(), second->Carriages()[0]->Slots()[0]->Item());
    // Writes to one record and reads the other: if the two trains shared their health, the second
    // would read 1 instead of 100.
    first->Carriages()[0]->HealthData()->SetCurrentValue(1.0f);
    EXPECT_FLOAT_EQ(second->Carriages()[0]->HealthData()->CurrentValue(), 100.0f);
}

TEST_F(TrainConstructorTest, LookupsThatFindNoneOrSeveralAbandonTheBuild) {
    struct Case {
        const char* label;
        const char* json;
        const char* message;
    };
    // An item id that does not exist is an error, unlike a known item in an unsuitable slot, which
    // is only dropped. The last case names slot 0 twice, and the message gives the number of
    // clashing entries, here 2.
    const Case cases[] = {
        {"unknown locomotive", R"({"locomotiveID": 9, "carriages": []})", "locomotive id 9"},
        {"unknown carriage", R"({"locomotiveID": 1, "carriages": [{"carriageID": 9}]})", "carriage id 9"},
        {"unknown item",
         R"({"locomotiveID": 1, "carriages": [{"carriageID": 1, "modules": [
             {"index": 0, "key": {"slotType": "Module", "id": 9}}]}]})",
         "Module 9"},
        {"two items for one slot",
         R"({"locomotiveID": 1, "carriages": [{"carriageID": 1, "modules": [
             {"index": 0, "key": {"slotType": "Module", "id": 1}},
             {"index": 0, "key": {"slotType": "Module", "id": 1}}]}]})",
         "2 entries have index 0"},
    };
    for (const Case& c : cases) {
        try {
            constructor().GetTrainData(Team(1), Template(c.json));
            // Reached only when nothing was thrown. It does not leave the loop, so the remaining
            // cases still run.
            ADD_FAILURE() << c.label << ": no error";
        } catch (const platform::ContentException& e) {
            // Looks for the fragment anywhere in the text, so the rest of the message may change
            // freely.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.label << ": " << e.what();
        }
    }
}

TEST_F(TrainConstructorTest, CreateTrainBuildsCouplesAndKeepsTheVeryData) {
    auto data = constructor().GetTrainData(Team(1), Template(kFullTrain));
    railguard::Train& train = constructor().CreateTrain(data, nullptr);
    // Compares shared pointers, not contents: the train must hold the same record, or later
    // changes to the data would not reach it.
    EXPECT_EQ(train.Data(), data);
    ASSERT_NE(train.Locomotive(), nullptr);
    EXPECT_EQ(train.Locomotive()->Data(), data->Locomotive());
    ASSERT_EQ(train.Carriages().size(), 2u);
    EXPECT_EQ(train.Carriages()[0]->Data(), data->Carriages()[0]);
    EXPECT_NE(train.Carriages()[0]->GetModuleAt(0), nullptr);
    EXPECT_NE(dynamic_cast<railguard::ContainerCargo*>(train.Carriages()[0]->GetModuleAt(2)), nullptr);
    EXPECT_EQ(train.Carriages()[0]->ModuleUnits().size(), 1u) << "only the gun has a unit";
    // The length adds up the locomotive and both carriages: 2 + 6 + 4 = 12.
    EXPECT_FLOAT_EQ(train.Length(), 2.0f + 6.0f + 4.0f);
    // The generator works on the data's own record and starts the battle empty.
    EXPECT_EQ(train.Locomotive()->EnergyGenerator()->BattleEnergy(), data->Locomotive()->BattleEnergyData());
    EXPECT_FLOAT_EQ(data->Locomotive()->BattleEnergyData()->CurrentValue(), 0.0f);
    // The mover and the locomotive must share one generator, so that both work on the same battle
    // energy.
    EXPECT_EQ(train.Mover()->EnergyGenerator(), train.Locomotive()->EnergyGenerator());
}

TEST_F(TrainConstructorTest, AFailedCreateLeavesNothingBehind) {
    // Locomotive 2 has no prototype: the build fails after the train object was cloned.
    auto broken = std::make_shared<railguard::TrainData>(
        Team(1),
        std::make_shared<railguard::LocomotiveData>(
            2, std::make_shared<railguard::ValueData>(10.0f, 10.0f), Team(1),
            std::make_shared<railguard::ValueData>(0.0f, 10.0f), 1.0f),
        std::vector<std::shared_ptr<railguard::CarriageData>>{});
    // A frame runs before each of the two counts, so that removals put off until a frame is
    // processed do not upset the comparison.
    Step();
    const std::size_t before = engine().ObjectCount();
    EXPECT_THROW(constructor().CreateTrain(broken, nullptr), platform::ContentException);
    Step();
    EXPECT_EQ(engine().ObjectCount(), before);
}

TEST_F(TrainConstructorTest, CarriageFactoryMakesOneEmptyHiddenCarriagePerActiveTemplate) {
    railguard::CarriageFactory factory(constructor().CarriageCollection());
    const auto datas = factory.GetAvailableCarriagesData(Team(1));
    ASSERT_EQ(datas.size(), 2u) << "the inactive template is left out";
    EXPECT_EQ(datas[0]->ID(), 1);
    EXPECT_EQ(datas[1]->ID(), 3);
    for (const auto& slot : datas[0]->Slots()) {
        EXPECT_TRUE(slot->IsEmpty());
    }
    // A second call must make new records, or damage to one carriage would show on another made
    // from the same template.
    const auto again = factory.GetAvailableCarriagesData(Team(1));
    EXPECT_NE(datas[0]->HealthData(), again[0]->HealthData());

    auto& holder = Make("Holder");
    const auto carriages = factory.CreateCarriages(datas, holder.GetTransform());
    ASSERT_EQ(carriages.size(), 2u);
    EXPECT_EQ(carriages[1]->Data(), datas[1]);
    // New carriages are inactive and hang under the given parent, in the order of their data.
    // Whoever puts one to use has to activate it.
    EXPECT_FALSE(carriages[0]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(carriages[0]->GetTransform().Parent(), &holder.GetTransform());
}

TEST_F(TrainConstructorTest, PlugableFactoryMakesOneInactiveItemPerActiveTemplate) {
    railguard::PlugableFactory factory(constructor().PlugableCollection());
    const auto datas = factory.GetAvailablePlugablesData(Team(2));
    ASSERT_EQ(datas.size(), 2u) << "the retired gun is left out";
    // Items keep the order of the collection, the gun before the box, and callers may pick them by
    // index.
    EXPECT_EQ(datas[0]->Key(), railguard::PlugableKey(railguard::SlotType::Module, 1));
    EXPECT_EQ(datas[1]->Key(), railguard::PlugableKey(railguard::SlotType::Cargo, 1));

    auto& holder = Make("Holder");
    const auto items = factory.CreateItems(datas, holder.GetTransform());
    ASSERT_EQ(items.size(), 2u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Item i must hold record i itself, so the two lists can be walked together.
        EXPECT_EQ(items[i]->Data(), datas[i]);
        EXPECT_FALSE(items[i]->GetSceneObject().ActiveSelf());
    }
}

}  // namespace
