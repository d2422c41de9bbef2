/*
 * Checks how templates read from content behave: what lists and lookups return, which errors a bad
 * id causes, and which records a template hands out fresh or shares. Most tests read one fixture
 * database, loaded once for the suite, and follow the same path: find a template in a collection,
 * then ask it for data. Tests of faulty content or of default values stand outside that fixture.
 * Sharing is judged by comparing addresses, not values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "data/CargoData.h"
#include "data/CargoTemplateData.h"
#include "data/CarriageCollection.h"
#include "data/LocomotiveCollection.h"
#include "data/ModuleDataKinds.h"
#include "data/ModuleTemplates.h"
#include "data/PlugableCollection.h"
#include "data/TrainPresets.h"
#include "platform/content/AssetDatabase.h"
#include "support/TempContent.h"

using namespace railguard;

namespace {

// The templates are shared by the whole suite, so a test may change the records it gets from them
// but must not alter the templates themselves.
class TemplatesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Ownership leaves the smart pointer here and ends with the delete in TearDownTestSuite.
        assets_ = platform::AssetDatabase::Load(RAILGUARD_TEST_DATA_DIR "/data/fixture").release();
    }
    static void TearDownTestSuite() {
        delete assets_;
        assets_ = nullptr;
    }
    // Stops a test before its body if the fixture has content errors, since lookups would then
    // fail for unrelated reasons.
    void SetUp() override { ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString(); }

    // Assets are named by their path below the content root without ".json", while error messages
    // show the path with it.
    const CarriageCollection& carriages() { return *assets_->Get<CarriageCollection>("data/Carriages"); }
    const PlugableCollection& items() { return *assets_->Get<PlugableCollection>("data/Plugables"); }
    const LocomotiveCollection& locomotives() {
        return *assets_->Get<LocomotiveCollection>("data/Locomotives");
    }

    static inline platform::AssetDatabase* assets_ = nullptr;
};

}  // namespace

TEST_F(TemplatesTest, ListsOfferOnlyActiveEntriesWhileLookupsFindAll) {
    const auto active = carriages().Carriages();
    // Fatal, as the next lines index into the list. Id 2 is missing from it, and the others keep
    // their order.
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->ID(), 1);
    EXPECT_EQ(active[1]->ID(), 3);
    // A lookup by id must still find the retired carriage, so things that refer to it by id keep
    // working.
    EXPECT_EQ(carriages().GetCarriage(2).Name(), "Retired");
    EXPECT_FALSE(carriages().GetCarriage(2).IsActive());

    // The table in EachItemTemplateMakesItsOwnKindOfData has ten keys; without module 5, nine are
    // left.
    EXPECT_EQ(items().Items().size(), 9u) << "the railgun is inactive";
    EXPECT_FALSE(items().GetItem(PlugableKey(SlotType::Module, 5)).IsActive());

    const auto trains = assets_->Get<TrainPresets>("data/Trains")->Trains();
    EXPECT_EQ(trains.size(), 1u);
}

TEST_F(TemplatesTest, ModuleAndCargoKeysAreSeparateNumberSpaces) {
    const auto& module = items().GetItem(PlugableKey(SlotType::Module, 3));
    const auto& cargo = items().GetItem(PlugableKey(SlotType::Cargo, 3));
    EXPECT_NE(&module, &cargo);
    EXPECT_TRUE(dynamic_cast<const MortarModuleTemplate*>(&module));
    EXPECT_TRUE(dynamic_cast<const ContainerCargoTemplate*>(&cargo));
    // The same address, so a prototype reference in content leads to the database's own object,
    // not to a copy.
    EXPECT_EQ(cargo.Prototype(), assets_->Get<platform::Prototype>("prototypes/Box"));
}

TEST_F(TemplatesTest, LookupsThatMatchNothingAreContentErrors) {
    try {
        carriages().GetCarriage(42);
        FAIL();
    } catch (const platform::ContentException& e) {
        // The text is compared whole: file, then the JSON path of the list, then the reason.
        // Rewording the message breaks this test.
        EXPECT_STREQ(e.what(), "data/Carriages.json: /carriages: no entry has carriage id 42");
    }
    EXPECT_THROW(locomotives().GetLocomotive(2), platform::ContentException);
    // Module 1 exists but cargo 1 does not, so a lookup that ignored the kind would wrongly
    // succeed.
    EXPECT_THROW(items().GetItem(PlugableKey(SlotType::Cargo, 1)), platform::ContentException);
}

// Uses a plain TEST because its content is faulty on purpose, which the fixture's SetUp would
// reject.
TEST(Lookups, IdsFoundSeveralTimesAreContentErrorsAndReportedOnLoad) {
    testsupport::TempContent content;
    // Entries 0 and 2 share id 4, and the error points at the later one while naming the earlier.
    content.Write("data/Carriages.json",
                  R"({"type": "CarriageCollection", "carriages": [{"id": 4}, {"id": 5}, {"id": 4}]})");
    // All three items have id 1, but entry 1 is cargo. Entry 2 therefore clashes with the jammer
    // at entry 0, as both are modules.
    content.Write("data/Items.json", R"({"type": "PlugableCollection", "items": [
        {"type": "JammerTemplate", "id": 1}, {"type": "ContainerCargoTemplate", "id": 1}, {"type": "CannonModuleTemplate", "id": 1}]})");
    const auto assets = platform::AssetDatabase::Load(content.Root());
    // Loading collects the errors instead of throwing. The size is asserted before the two entries
    // are indexed.
    ASSERT_EQ(assets->Errors().size(), 2u);
    EXPECT_EQ(assets->Errors()[0].ToString(),
              "data/Carriages.json: /carriages/2: the same id as entry 0 (each id must be unique)");
    EXPECT_EQ(assets->Errors()[1].ToString(),
              "data/Items.json: /items/2: the same key as entry 0 (each key must be unique)");
    try {
        // The faulty collection can still be fetched. Asking for the ambiguous id throws rather
        // than picking the first match.
        assets->Get<CarriageCollection>("data/Carriages")->GetCarriage(4);
        FAIL();
    } catch (const platform::ContentException& e) {
        EXPECT_STREQ(e.what(), "data/Carriages.json: /carriages: 2 entries have carriage id 4");
    }
    // Duplicates of one key do not spoil the others: cargo 1 is unique and is found.
    EXPECT_NO_THROW(assets->Get<PlugableCollection>("data/Items")->GetItem(PlugableKey(SlotType::Cargo, 1)));
}

TEST_F(TemplatesTest, ChangeableRecordsAreFreshClonesOnEveryRead) {
    const auto& carriage = carriages().GetCarriage(1);
    auto first = carriage.Health();
    auto second = carriage.Health();
    ASSERT_NE(first, second);
    first->SetCurrentValue(1.0f);
    EXPECT_FLOAT_EQ(second->CurrentValue(), 300.0f);
    // A third read after the change still gives 300, so the write reached neither the template nor
    // the other clone.
    EXPECT_FLOAT_EQ(carriage.Health()->CurrentValue(), 300.0f);

    const auto& locomotive = locomotives().GetLocomotive(1);
    // Both results live until the end of the statement, so two separate records cannot happen to
    // share an address.
    EXPECT_NE(locomotive.EnergyData(), locomotive.EnergyData());
    EXPECT_FLOAT_EQ(locomotive.BattleEnergyData()->CurrentValue(), 50.0f);
    EXPECT_FLOAT_EQ(locomotive.BattleEnergyData()->MaxValue(), 100.0f);
}

TEST_F(TemplatesTest, EachItemTemplateMakesItsOwnKindOfData) {
    struct Case {
        PlugableKey key;
        // A reference, because std::type_info cannot be copied.
        const std::type_info& data;
    };
    const Case cases[] = {
        {{SlotType::Module, 1}, typeid(CannonModuleData)},
        {{SlotType::Module, 2}, typeid(AutoCannonModuleData)},
        {{SlotType::Module, 3}, typeid(MortarModuleData)},
        {{SlotType::Module, 4}, typeid(RocketLauncherModuleData)},
        {{SlotType::Module, 5}, typeid(RailgunModuleData)},
        {{SlotType::Module, 6}, typeid(MissilePODModuleData)},
        {{SlotType::Module, 7}, typeid(RocketBarragePODModuleData)},
        {{SlotType::Module, 8}, typeid(AntiMissileModuleData)},
        {{SlotType::Module, 9}, typeid(JammerModuleData)},
        {{SlotType::Cargo, 3}, typeid(ContainerCargoData)},
    };
    for (const Case& c : cases) {
        const auto& item = items().GetItem(c.key);
        auto a = item.GetData(Team(2));
        auto b = item.GetData(Team(2));
        ASSERT_TRUE(a);
        // typeid needs the object itself to report its concrete class; given the smart pointer, it
        // would name the pointer type.
        const IPlugable& data = *a;
        EXPECT_EQ(typeid(data), c.data) << c.key.ToString();
        EXPECT_EQ(a->Key(), c.key);
        EXPECT_NE(a, b) << "every call makes a new record";
    }
    const auto anti = std::dynamic_pointer_cast<AntiMissileModuleData>(
        items().GetItem({SlotType::Module, 8}).GetData(Team(1)));
    EXPECT_FLOAT_EQ(anti->Range(), 12.0f);
    EXPECT_FLOAT_EQ(anti->DestroyDuration(), 0.5f);
    EXPECT_EQ(anti->Team(), Team(1));
    EXPECT_EQ(anti->ModuleSlotType(), ModuleSlotType::Small);
}

TEST_F(TemplatesTest, ModulesOfOneTemplateShareShootAndAbilityDataButNotHealthOrDamage) {
    // A template of another class makes this reference cast throw std::bad_cast, which fails the
    // test.
    const auto& cannon = dynamic_cast<const CannonModuleTemplate&>(items().GetItem({SlotType::Module, 1}));
    auto a = std::dynamic_pointer_cast<CannonModuleData>(cannon.GetData(Team(1)));
    auto b = std::dynamic_pointer_cast<CannonModuleData>(cannon.GetData(Team(1)));
    // Equal addresses: the two modules and the template hold one shoot record, so a change to it
    // would show in every cannon made from this template.
    EXPECT_EQ(a->ShootData(), b->ShootData());
    EXPECT_EQ(a->ShootData(), cannon.ShootData());
    EXPECT_FLOAT_EQ(a->ShootData()->ShotInterval(), 2.0f);
    EXPECT_NE(a->HealthData(), b->HealthData());
    // Damage must be separate because a record keeps its first roll; a shared one would give both
    // modules the same number.
    EXPECT_NE(&a->DamageData(), &b->DamageData());
    EXPECT_EQ(a->DamageData().DamageRange().max, 20);

    const auto& pod = dynamic_cast<const MissilePODModuleTemplate&>(items().GetItem({SlotType::Module, 6}));
    auto p = std::dynamic_pointer_cast<MissilePODModuleData>(pod.GetData(Team(1)));
    EXPECT_EQ(p->AbilityData(), pod.MissilePODAbilityData());
    EXPECT_FLOAT_EQ(p->AbilityData()->Cooldown(), 10.0f);
    EXPECT_EQ(p->AbilityData()->BattleEnergyRequirement(), 30);

    const auto& rockets =
        dynamic_cast<const RocketLauncherModuleTemplate&>(items().GetItem({SlotType::Module, 4}));
    EXPECT_FLOAT_EQ(rockets.ShootData()->HomingData().Speed(), 20.0f);
    EXPECT_FLOAT_EQ(rockets.ShootData()->HomingData().RotationSpeed(), 90.0f);
}

// Builds the records directly, with no content read, so the values are the fields' own initial
// ones. They are not all zero: distance and range start at 10 and the angle at 1, while the burst
// count starts at 0.
TEST(ShootData, FreshRecordsHoldTheirDefaults) {
    MortarShootData mortar;
    EXPECT_EQ(mortar.ShotDistance(), 10);
    EXPECT_FLOAT_EQ(mortar.Range(), 10.0f);
    EXPECT_FLOAT_EQ(mortar.ShootAngle(), 1.0f);
    EXPECT_FLOAT_EQ(mortar.ShotDelay(), 0.0f);
    AutoCannonShootData burst;
    EXPECT_EQ(burst.ShotDistance(), 10);
    EXPECT_EQ(burst.BurstCount(), 0);
}

TEST_F(TemplatesTest, SlotTemplatesMakeANewEmptySlotOnEveryRead) {
    const auto& slots = carriages().GetCarriage(1).Slots();
    // Slots 0 and 2 are indexed below, so a shorter list must end the test here.
    ASSERT_EQ(slots.size(), 3u);
    auto first = slots[0]->GetData();
    auto second = slots[0]->GetData();
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->IsEmpty());
    EXPECT_EQ(first->SlotType(), SlotType::Module);
    // The common slot type does not offer the size, so it is read through the concrete class.
    EXPECT_EQ(dynamic_cast<ModuleSlotData&>(*first).ModuleSlotType(), ModuleSlotType::Medium);
    auto cargo = slots[2]->GetData();
    EXPECT_EQ(cargo->SlotType(), SlotType::Cargo);
    EXPECT_EQ(cargo->PositionIndex(), 2);
    EXPECT_EQ(dynamic_cast<CargoSlotData&>(*cargo).CargoSlotType(), CargoSlotType::Large);
}
