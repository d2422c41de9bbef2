/*
 * Builds trains from the shipped content and checks that carriages, locomotives, cargo and guns
 * fit together and that the guns can hit a train alongside. The first tests clone prototypes one
 * by one; the later ones turn JSON into a train template, then into train data, then into a live
 * train. The content database is loaded once and shared, while each test makes its own trains.
 * Most loops run over the collections, so added content is checked without new code, but the
 * expected container count is fixed and has to follow the content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "assembly/Carriage.h"
#include "assembly/ContainerCargo.h"
#include "assembly/Locomotive.h"
#include "assembly/Train.h"
#include "assembly/TrainConstructor.h"
#include "combat/CarriageItemBase.h"
#include "combat/GunStateMachine.h"
#include "combat/TargetFinder.h"
#include "combat/Unit.h"
#include "data/CargoTemplateData.h"
#include "data/InitialTrainTemplate.h"
#include "data/ModuleTemplateData.h"
#include "data/SlotTemplate.h"
#include "data/TrainData.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/FieldReader.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"
#include "support/ShippedTrainConstructor.h"

namespace {

// The shipped train prototypes against the shipped collections.
class ShippedTrainContentTest : public testsupport::EngineFixture {
protected:
    static const platform::AssetDatabase& Content() {
        // A local static, so the folder is read on the first call and later tests in the same
        // process reuse the result.
        static const auto database = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
        return *database;
    }
    const railguard::CarriageCollection& Carriages() {
        // The asset must exist under this name, since the pointer is dereferenced at once.
        return *Content().Get<railguard::CarriageCollection>("data/Carriages");
    }
    const railguard::PlugableCollection& Plugables() {
        return *Content().Get<railguard::PlugableCollection>("data/Plugables");
    }
    railguard::TrainConstructor& Constructor() {
        // Each call adds another scene object with a constructor on it, so a test that builds
        // several trains calls this once and keeps the reference.
        return testsupport::AddShippedTrainConstructor(Make("Constructor"), Content());
    }
    // A train of `team` behind the third locomotive, from a JSON array of carriage entries.
    static railguard::Train& Build(const railguard::TrainConstructor& constructor, railguard::Team team,
                                   const nlohmann::json& carriages) {
        railguard::InitialTrainTemplate trainTemplate;
        platform::ContentErrors errors;
        platform::FieldReader("test", errors)
            .ReadObject(nlohmann::json{{"locomotiveID", 3}, {"carriages", carriages}}, "", trainTemplate);
        if (!errors.empty()) {
            // Marks the test as failed but carries on. The ASSERT macros return without a value,
            // which a function that returns a reference cannot do.
            ADD_FAILURE() << errors.front().ToString();
        }
        return constructor.CreateTrain(constructor.GetTrainData(team, trainTemplate), nullptr);
    }
};

TEST_F(ShippedTrainContentTest, EveryCarriageHasItsConnectorsUnitAndOneSlotPointPerSlot) {
    ASSERT_TRUE(Content().Ok());
    for (const auto& carriageTemplate : Carriages().All()) {
        SCOPED_TRACE(carriageTemplate.Name());
        ASSERT_NE(carriageTemplate.Prototype(), nullptr);
        // The prototype is cloned alone, without carriage data or a train, so the checks below see
        // what the content itself supplies.
        auto& carriage = carriageTemplate.Prototype()->Instantiate<railguard::Carriage>(engine());
        EXPECT_NE(carriage.FrontConnector(), nullptr);
        EXPECT_NE(carriage.RearConnector(), nullptr);
        EXPECT_NE(carriage.unit.Get(), nullptr);
        EXPECT_NE(carriage.unit->TargetPoint(), nullptr);
        EXPECT_GT(carriage.Size(), 1.0f);
        EXPECT_NE(carriage.GetComponent<platform::Collider>(), nullptr) << "hits and presses reach the unit";
        // Must hold before the loop, which pairs template slot i with slot point i.
        ASSERT_EQ(carriage.moduleSlots.size(), carriageTemplate.Slots().size());
        for (std::size_t i = 0; i < carriageTemplate.Slots().size(); ++i) {
            // The position index has to equal the place in the list. Train templates, slot lists
            // and slot points can then all use one number for the same slot.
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
        // The connector must lie more than 4 behind the origin: z = -5 passes, while -3 fails as
        // too close and +5 as being in front.
        EXPECT_LT(locomotive.Connector()->GetTransform().Position().z, -4.0f) << "the nose leads along +z";
    }
}

TEST_F(ShippedTrainContentTest, EveryCarriageCouplesIntoATrainWithItsCargoAboard) {
    auto& constructor = Constructor();
    // Every carriage, each cargo slot holding the container of its size.
    nlohmann::json carriages = nlohmann::json::array();
    for (const auto& carriageTemplate : Carriages().All()) {
        nlohmann::json modules = nlohmann::json::array();
        for (std::size_t i = 0; i < carriageTemplate.Slots().size(); ++i) {
            // Slots of another kind fail the cast and stay empty.
            if (auto* cargo =
                    dynamic_cast<const railguard::CargoSlotTemplate*>(carriageTemplate.Slots()[i].get())) {
                // The id is the slot size's enum value plus one, so value 0 asks for container 1
                // and value 1 for container 2. Reordering the enum or renumbering the containers
                // breaks this link.
                modules.push_back(
                    {{"index", i},
                     {"key", {{"slotType", "Cargo"}, {"id", static_cast<int>(cargo->SlotSize()) + 1}}}});
            }
        }
        carriages.push_back({{"carriageID", carriageTemplate.ID()}, {"modules", modules}});
    }
    auto& train = Build(constructor, railguard::Team(1), carriages);
    ASSERT_EQ(train.Carriages().size(), Carriages().All().size());
    std::size_t cargoCount = 0;
    for (const auto& carriage : train.Carriages()) {
        for (const auto& [index, item] : carriage->Modules()) {
            cargoCount += dynamic_cast<railguard::ContainerCargo*>(item.Get()) ? 1 : 0;
        }
    }
    // Seven is the number of cargo slots over all the shipped carriages, so adding or removing one
    // changes it. A smaller count means that a container was not placed in its slot.
    EXPECT_EQ(cargoCount, 7u) << "one container in each cargo slot";
    EXPECT_GT(train.Length(), 50.0f);
}

// An enemy train runs beside the player's ten metres to its left.
constexpr float kAlongside = -10.0f;

// Every gun that takes aim, in every slot of every carriage it fits, can bear on the hull of a
// carriage square beside it on the other track: a mount too high for its guns' lowest
// elevation leaves them looking down past a train alongside and they never fire.
TEST_F(ShippedTrainContentTest, EveryAimedGunInEverySlotItFitsBearsOnACarriageAlongside) {
    auto& constructor = Constructor();
    // One bare carriage is enough of a target, since only its hull unit is aimed at. It is built
    // once and moved into place for each gun.
    railguard::Train& enemy = Build(constructor, railguard::Team(2),
                                    nlohmann::json::parse(R"([{"carriageID": 1, "modules": []}])"));
    enemy.Show(true);
    const railguard::Unit& hull = *enemy.Carriages().front()->unit;
    int checked = 0;
    for (const railguard::PlugableTemplateData* item : Plugables().Items()) {
        const auto* module = dynamic_cast<const railguard::ModuleTemplateData*>(item);
        // Cargo is in the same collection and is passed over here.
        if (!module) {
            continue;
        }
        for (const auto& carriageTemplate : Carriages().All()) {
            nlohmann::json modules = nlohmann::json::array();
            for (std::size_t i = 0; i < carriageTemplate.Slots().size(); ++i) {
                const auto* slot =
                    dynamic_cast<const railguard::ModuleSlotTemplate*>(carriageTemplate.Slots()[i].get());
                // Fills every slot of the module's size at once, so a single train tries the gun
                // in each place it fits. A carriage without such a slot gives an empty list and is
                // skipped.
                if (slot && slot->SlotSize() == module->ModuleSlotType()) {
                    modules.push_back(
                        {{"index", i}, {"key", {{"slotType", "Module"}, {"id", module->Key().ID()}}}});
                }
            }
            if (modules.empty()) {
                continue;
            }
            railguard::Train& player =
                Build(constructor, railguard::Team(1),
                      nlohmann::json::array({{{"carriageID", carriageTemplate.ID()}, {"modules", modules}}}));
            player.Show(true);
            for (const auto& [index, installed] : player.Carriages().front()->Modules()) {
                auto* finder = installed->GetComponent<railguard::TargetFinder>();
                // A module without a target finder takes no aim, so it is left out of the count as
                // well.
                if (!finder) {
                    continue;
                }
                SCOPED_TRACE(carriageTemplate.Name() + " slot " + std::to_string(index) + ": " +
                             module->Name());
                const glm::vec3 gun = installed->GetTransform().Position();
                const glm::vec3 hullPoint = hull.TargetPoint()->Position();
                // Adds the wanted point and takes away the current one, which puts the hull's
                // target point at x = -10 and level with the gun in z. With the hull point at x 0,
                // z 3 and the gun at z 5, the shift is (-10, 0, 2). The next gun starts from
                // there: at z 1 it needs (0, 0, -4). Both y parts are zero, so the height
                // difference under test stays as the content has it.
                enemy.GetTransform().SetPosition(enemy.GetTransform().Position() +
                                                 glm::vec3(kAlongside, 0.0f, gun.z) -
                                                 glm::vec3(hullPoint.x, 0.0f, hullPoint.z));
                EXPECT_TRUE(finder->CanSetTarget(&hull));
                ++checked;
            }
        }
    }
    // Without this the test would pass even if no gun had been tried, for instance if no module
    // had a target finder.
    EXPECT_GT(checked, 40) << "every slot of every carriage with each gun of its size";
}

// The player's Fortress Car with its medium mount manned, an empty one on the enemy's track
// beside it: the gun up there finds the hull and shoots it.
TEST_F(ShippedTrainContentTest, TheFortressCarsMediumMountShootsATrainAlongside) {
    engine().Global<platform::PhysicsWorld>();
    auto& constructor = Constructor();
    railguard::Train& player =
        Build(constructor, railguard::Team(1), nlohmann::json::parse(R"([{"carriageID": 5, "modules": [
                                         {"index": 2, "key": {"slotType": "Module", "id": 16}}]}])"));
    railguard::Train& enemy = Build(constructor, railguard::Team(2),
                                    nlohmann::json::parse(R"([{"carriageID": 5, "modules": []}])"));
    // Both trains have the same locomotive and carriage, so a sideways shift alone leaves the two
    // cars level with each other.
    enemy.GetTransform().SetPosition({kAlongside, 0.0f, 0.0f});
    player.Show(true);
    enemy.Show(true);
    railguard::CarriageItemBase* gun = player.Carriages().front()->GetModuleAt(2);
    // Null here would mean that the module did not go into slot 2, for example because its size
    // does not match the mount.
    ASSERT_NE(gun, nullptr);
    auto* machine = gun->GetComponent<railguard::GunStateMachine>();
    ASSERT_NE(machine, nullptr);
    const railguard::Unit& hull = *enemy.Carriages().front()->unit;
    // Copied as a number before the fight, since the record itself changes when the hull is hit.
    const float health = hull.HealthData()->CurrentValue();
    machine->Run();
    machine->ToFightState();
    // 300 frames of 0.02 seconds give the gun 6 seconds to find the hull, turn and hit it.
    Frames(300, 0.02f);
    // Checked apart from the damage, so a failure tells a gun that found no target from one that
    // aimed but did no harm.
    EXPECT_EQ(gun->GetComponent<railguard::TargetFinder>()->Target(), &hull);
    EXPECT_LT(hull.HealthData()->CurrentValue(), health);
}

}  // namespace
