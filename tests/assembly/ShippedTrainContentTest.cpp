#include <gtest/gtest.h>

#include <memory>

#include "assembly/Carriage.h"
#include "assembly/ContainerCargo.h"
#include "assembly/Locomotive.h"
#include "assembly/Train.h"
#include "assembly/TrainConstructor.h"
#include "data/CargoTemplateData.h"
#include "data/InitialTrainTemplate.h"
#include "data/SlotTemplate.h"
#include "data/TrainData.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/FieldReader.h"
#include "platform/physics/Collider.h"
#include "support/EngineFixture.h"

namespace {

// The shipped train prototypes against the shipped collections.
class ShippedTrainContentTest : public testsupport::EngineFixture {
protected:
    static const platform::AssetDatabase& Content() {
        static const auto database = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
        return *database;
    }
    const railguard::CarriageCollection& Carriages() {
        return *Content().Get<railguard::CarriageCollection>("data/Carriages");
    }
};

TEST_F(ShippedTrainContentTest, EveryCarriageHasItsConnectorsUnitAndOneSlotPointPerSlot) {
    ASSERT_TRUE(Content().Ok());
    for (const auto& carriageTemplate : Carriages().All()) {
        SCOPED_TRACE(carriageTemplate.Name());
        ASSERT_NE(carriageTemplate.Prototype(), nullptr);
        auto& carriage = carriageTemplate.Prototype()->Instantiate<railguard::Carriage>(engine());
        EXPECT_NE(carriage.FrontConnector(), nullptr);
        EXPECT_NE(carriage.RearConnector(), nullptr);
        EXPECT_NE(carriage.unit.Get(), nullptr);
        EXPECT_NE(carriage.unit->TargetPoint(), nullptr);
        EXPECT_GT(carriage.Size(), 1.0f);
        EXPECT_NE(carriage.GetComponent<platform::Collider>(), nullptr) << "hits and presses reach the unit";
        ASSERT_EQ(carriage.moduleSlots.size(), carriageTemplate.Slots().size());
        for (std::size_t i = 0; i < carriageTemplate.Slots().size(); ++i) {
            EXPECT_EQ(carriageTemplate.Slots()[i]->PositionIndex(), static_cast<int>(i));
            EXPECT_NE(carriage.GetModuleSlotAt(static_cast<int>(i)), nullptr);
        }
    }
}

TEST_F(ShippedTrainContentTest, EveryLocomotiveHasAConnectorBehindItAndAGenerator) {
    for (const auto& locomotiveTemplate :
         Content().Get<railguard::LocomotiveCollection>("data/Locomotives")->Locomotives()) {
        SCOPED_TRACE(locomotiveTemplate.Name());
        auto& locomotive = locomotiveTemplate.Prototype()->Instantiate<railguard::Locomotive>(engine());
        ASSERT_NE(locomotive.Connector(), nullptr);
        EXPECT_NE(locomotive.EnergyGenerator(), nullptr);
        EXPECT_LT(locomotive.Connector()->GetTransform().Position().z, -4.0f) << "the nose leads along +z";
    }
}

TEST_F(ShippedTrainContentTest, EveryCarriageCouplesIntoATrainWithItsCargoAboard) {
    auto& constructor = Make("Constructor").AddComponent<railguard::TrainConstructor>();
    constructor.trainPrototype = {"prototypes/Train", Content().Get<platform::Prototype>("prototypes/Train")};
    constructor.locomotiveCollection = {"data/Locomotives",
                                        Content().Get<railguard::LocomotiveCollection>("data/Locomotives")};
    constructor.carriageCollection = {"data/Carriages", &Carriages()};
    constructor.plugableCollection = {"data/Plugables",
                                      Content().Get<railguard::PlugableCollection>("data/Plugables")};
    // Every carriage, each cargo slot holding the container of its size.
    nlohmann::json carriages = nlohmann::json::array();
    for (const auto& carriageTemplate : Carriages().All()) {
        nlohmann::json modules = nlohmann::json::array();
        for (std::size_t i = 0; i < carriageTemplate.Slots().size(); ++i) {
            if (auto* cargo =
                    dynamic_cast<const railguard::CargoSlotTemplate*>(carriageTemplate.Slots()[i].get())) {
                modules.push_back(
                    {{"index", i},
                     {"key", {{"slotType", "Cargo"}, {"id", static_cast<int>(cargo->SlotSize()) + 1}}}});
            }
        }
        carriages.push_back({{"carriageID", carriageTemplate.ID()}, {"modules", modules}});
    }
    railguard::InitialTrainTemplate trainTemplate;
    platform::ContentErrors errors;
    platform::FieldReader("test", errors)
        .ReadObject(nlohmann::json{{"locomotiveID", 3}, {"carriages", carriages}}, "", trainTemplate);
    ASSERT_TRUE(errors.empty());
    auto& train =
        constructor.CreateTrain(constructor.GetTrainData(railguard::Team(1), trainTemplate), nullptr);
    ASSERT_EQ(train.Carriages().size(), Carriages().All().size());
    std::size_t cargoCount = 0;
    for (const auto& carriage : train.Carriages()) {
        for (const auto& [index, item] : carriage->Modules()) {
            cargoCount += dynamic_cast<railguard::ContainerCargo*>(item.Get()) ? 1 : 0;
        }
    }
    EXPECT_EQ(cargoCount, 7u) << "one container in each cargo slot";
    EXPECT_GT(train.Length(), 50.0f);
}

}  // namespace
