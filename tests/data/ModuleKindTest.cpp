/*
 * Proves that a new module kind can be added without touching the game's data code, by declaring
 * one here and sending it through the normal reading path. Registration happens during static
 * initialisation; a test then parses JSON into a collection, looks the template up by key and asks
 * it for runtime data. The second test feeds in broken content and searches the text of the
 * exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/ModuleKind.h"
#include "data/ModuleTemplateRegistration.h"
#include "data/ModuleTemplates.h"
#include "data/PlugableCollection.h"
#include "data/ShootingModuleData.h"
#include "data/SlotData.h"
#include "platform/content/ContentError.h"
#include "support/ReadContent.h"

using namespace railguard;
using testsupport::ReadContent;

namespace {

// A module kind the game does not have, declared here alone: its shoot data, its runtime data,
// its template and its "type" name. Nothing in the game's data code names it.
class FlakShootData : public CannonShootData {
public:
    float FuseTime() const { return fuseTime_; }

    template <class V>
    void VisitFields(V& v) {
        // This function hides the base version, so the cannon fields, such as the range of 40
        // below, are read only because of this call.
        CannonShootData::VisitFields(v);
        v("fuseTime", fuseTime_);
    }

private:
    float fuseTime_ = 0.0f;
};

// Adds no behaviour, but as a type of its own it lets the casts below tell this data from that of
// other kinds.
class FlakModuleData final : public ShootingModuleData<FlakShootData> {
public:
    using ShootingModuleData::ShootingModuleData;
};

// The class passes itself to its base, together with the template class to build on and the data
// type that GetData creates.
class FlakModuleTemplate final
    : public ModuleKind<FlakModuleTemplate, ShootingModuleTemplate<FlakShootData>, FlakModuleData> {};

// The string must match the "type" value in the JSON exactly, since that is how the reader picks
// the class.
const ModuleTemplateRegistration<FlakModuleTemplate> kFlak("FlakModuleTemplate");

const char* const kItems = R"({"items": [
    {"type": "CannonModuleTemplate", "id": 1},
    {"type": "FlakModuleTemplate", "id": 7, "slotType": "Large", "energyRequirement": 3,
     "healthData": {"currentValue": 50, "maxValue": 60}, "damage": {"damageRange": {"min": 5, "max": 5}},
     "shootData": {"range": 40, "fuseTime": 0.25}}]})";

}  // namespace

TEST(ModuleKind, AKindDeclaredOutsideTheGameIsReadByItsTypeAndMakesItsOwnData) {
    const auto items = ReadContent<PlugableCollection>(kItems);
    const PlugableTemplateData& flak = items->GetItem(PlugableKey(SlotType::Module, 7));
    // The pointer form of the cast gives null for a wrong type, which the assertion reports; the
    // reference form would throw.
    ASSERT_TRUE(dynamic_cast<const FlakModuleTemplate*>(&flak));

    const auto a = std::dynamic_pointer_cast<FlakModuleData>(flak.GetData(Team(2)));
    const auto b = std::dynamic_pointer_cast<FlakModuleData>(flak.GetData(Team(2)));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Key(), PlugableKey(SlotType::Module, 7));
    EXPECT_EQ(a->Team(), Team(2));
    EXPECT_EQ(a->EnergyRequirement(), 3);
    EXPECT_FLOAT_EQ(a->ShootData()->Range(), 40.0f);
    EXPECT_FLOAT_EQ(a->ShootData()->FuseTime(), 0.25f);
    EXPECT_EQ(a->ShootData(), b->ShootData()) << "shoot data is the template's, shared";
    a->HealthData()->SetCurrentValue(1.0f);
    EXPECT_FLOAT_EQ(b->HealthData()->CurrentValue(), 50.0f) << "health is each module's own";
    EXPECT_NE(&a->DamageData(), &b->DamageData());

    // It is a module like the others: it fits slots of its size only.
    EXPECT_TRUE(ModuleSlotData(ModuleSlotType::Large, 0).CanInstall(a.get()));
    EXPECT_FALSE(ModuleSlotData(ModuleSlotType::Small, 0).CanInstall(a.get()));
    EXPECT_TRUE(std::dynamic_pointer_cast<CannonModuleData>(
        items->GetItem(PlugableKey(SlotType::Module, 1)).GetData(Team(1))));
}

TEST(ModuleKind, ItsFieldsAndTypeNameAreCheckedLikeEveryOthers) {
    try {
        ReadContent<PlugableCollection>(
            R"({"items": [{"type": "FlakModuleTemplate", "shootData": {"fuseTime": "soon"}},
            {"type": "FlackModuleTemplate"}]})");
        // Reached only if reading did not throw.
        FAIL() << "bad content was read";
    } catch (const platform::ContentException& e) {
        // One exception carries the mistakes of both items, so reading goes on after the first bad
        // field.
        const std::string all = e.what();
        EXPECT_NE(all.find("/items/0/shootData/fuseTime"), std::string::npos) << all;
        // The misspelt "Flack..." does not contain this name, so an echo of the bad input cannot
        // satisfy the search.
        EXPECT_NE(all.find("FlakModuleTemplate"), std::string::npos)
            << "listed among the known types: " << all;
        EXPECT_NE(all.find("/items/1"), std::string::npos) << all;
    }
}
