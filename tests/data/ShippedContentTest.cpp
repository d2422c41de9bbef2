/*
 * Checks the content that ships with the game rather than test data: that it loads without errors,
 * offers enough variety, keeps its trains within their energy budget and has matching prototypes.
 * The database is loaded once and shared by the tests, which just read it. Most counts are lower
 * bounds, so content can grow without breaking them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "data/CargoTemplateData.h"
#include "data/CarriageCollection.h"
#include "data/InitialTrain.h"
#include "data/LocomotiveCollection.h"
#include "data/ModuleTemplates.h"
#include "data/PlugableCollection.h"
#include "data/ScenarioPresets.h"
#include "data/TrainPresets.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/SceneBuildList.h"

using namespace railguard;

namespace {

class ShippedContent : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Runs once before the first test of the suite. The raw static pointer takes over
        // ownership from the smart pointer, and TearDownTestSuite deletes it.
        assets_ = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR).release();
    }
    static void TearDownTestSuite() {
        delete assets_;
        assets_ = nullptr;
    }
    // A fatal failure here keeps the test body from running. The message is built only on failure,
    // so front() is not called on an empty error list.
    void SetUp() override { ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString(); }

    template <class T>
    const T& One() {
        const auto all = assets_->All<T>();
        // Exactly one object of the type is expected, which makes the choice of front()
        // unambiguous. ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(all.size(), 1u) << typeid(T).name();
        return *all.front();
    }

    // Free energy of an authored train: what the locomotive gives minus what its carriages need.
    float FreeEnergy(const InitialTrainTemplate& train) {
        // With 10 from the locomotive and carriages that need 4 and 6, the result is 0. An id that
        // matches no entry throws a ContentException and so fails the calling test.
        float energy =
            One<LocomotiveCollection>().GetLocomotive(train.LocomotiveID()).EnergyData()->CurrentValue();
        for (const auto& c : train.Carriages()) {
            energy -=
                static_cast<float>(One<CarriageCollection>().GetCarriage(c.CarriageID()).RequiredEnergy());
        }
        return energy;
    }

    static inline platform::AssetDatabase* assets_ = nullptr;
};

}  // namespace

TEST_F(ShippedContent, HasTheTrainsItemsAndScenariosTheGameNeeds) {
    EXPECT_GE(One<LocomotiveCollection>().Locomotives().size(), 2u);
    const auto carriages = One<CarriageCollection>().Carriages();
    EXPECT_GE(carriages.size(), 5u);

    std::set<std::pair<SlotType, int>> slotKinds;
    std::set<std::string> layouts;
    for (const auto* c : carriages) {
        std::string layout;
        for (const auto& slot : c->Slots()) {
            // The slot's reported kind decides the cast; if kind and class disagreed, the
            // reference cast would throw std::bad_cast.
            const int size = slot->Slot() == SlotType::Module
                                 ? static_cast<int>(dynamic_cast<const ModuleSlotTemplate&>(*slot).SlotSize())
                                 : static_cast<int>(dynamic_cast<const CargoSlotTemplate&>(*slot).SlotSize());
            slotKinds.emplace(slot->Slot(), size);
            // Builds a signature that depends on slot order: a module slot of size value 0
            // followed by a cargo slot of size value 2 gives "M0C2".
            layout += slot->Slot() == SlotType::Module ? 'M' : 'C';
            layout += std::to_string(size);
        }
        layouts.insert(layout);
    }
    EXPECT_EQ(slotKinds.size(), 6u) << "module and cargo slots of all three sizes";
    // The set drops repeated signatures, so equal sizes mean that no two carriages share one.
    EXPECT_EQ(layouts.size(), carriages.size()) << "every carriage has its own slot layout";

    std::set<std::string> kinds;
    for (const auto* item : One<PlugableCollection>().Items()) {
        // Dereferencing makes typeid report the concrete template class instead of the pointer's
        // static type. Items() leaves out inactive entries, so each kind below needs at least one
        // active item.
        kinds.insert(typeid(*item).name());
    }
    for (const char* kind :
         {typeid(CannonModuleTemplate).name(), typeid(AutoCannonModuleTemplate).name(),
          typeid(MortarModuleTemplate).name(), typeid(RocketLauncherModuleTemplate).name(),
          typeid(RailgunModuleTemplate).name(), typeid(AntiMissileModuleTemplate).name(),
          typeid(MissilePODModuleTemplate).name(), typeid(RocketBarragePODModuleTemplate).name(),
          typeid(JammerTemplate).name(), typeid(ContainerCargoTemplate).name()}) {
        EXPECT_TRUE(kinds.count(kind)) << kind;
    }
    EXPECT_GE(One<TrainPresets>().Trains().size(), 3u);
    EXPECT_GE(One<ScenarioPresets>().Scenarios().size(), 2u);
    EXPECT_EQ(One<platform::SceneBuildList>().Count(), 3);
}

TEST_F(ShippedContent, EveryAuthoredTrainIsWithinItsLocomotivesBudget) {
    // Zero is allowed: a train may use up its budget exactly and still be online.
    EXPECT_GE(FreeEnergy(One<InitialTrain>().GetTrain()), 0.0f);
    for (const auto* train : One<TrainPresets>().Trains()) {
        EXPECT_GE(FreeEnergy(*train), 0.0f);
    }
    for (const auto* scenario : One<ScenarioPresets>().Scenarios()) {
        EXPECT_GE(FreeEnergy(scenario->PlayerTrain()), 0.0f) << scenario->Title();
        for (const auto& enemy : scenario->EnemyTrains()) {
            EXPECT_GE(FreeEnergy(enemy), 0.0f) << scenario->Title();
        }
    }
}

TEST_F(ShippedContent, EveryTemplateHasAPrototypeShapedForIt) {
    for (const auto& l : One<LocomotiveCollection>().Locomotives()) {
        EXPECT_NE(l.Prototype(), nullptr) << l.Name();
    }
    // Carriages() would skip inactive entries, yet lookups by id still reach those.
    for (const auto& c : One<CarriageCollection>().All()) {
        // Fatal, because the prototype is dereferenced below.
        ASSERT_NE(c.Prototype(), nullptr) << c.Name();
        // Each slot is matched by its position index to a slot point of the carriage.
        std::size_t points = 0;
        for (const auto& child : c.Prototype()->Root().children) {
            // Only direct children of the root are searched. A carriage without a "SlotPoints"
            // node counts 0 points and passes only if it has no slots.
            points += child.name == "SlotPoints" ? child.children.size() : 0;
        }
        EXPECT_EQ(points, c.Slots().size()) << c.Name();
    }
    for (const auto& item : One<PlugableCollection>().All()) {
        EXPECT_NE(item->Prototype(), nullptr) << item->Name();
    }
}
