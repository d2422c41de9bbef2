/*
 * Checks with the shipped content that each lobbing module named at the bottom can hurt a carriage
 * on the neighbouring track while both trains run. The module's entry in Plugables.json becomes
 * its template, and its prototype comes from the asset database; Init joins the two before the
 * state machine is run and sent to its fight state. From then on the test only steps frames and
 * watches the target's health.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/MortarModule.h"
#include "combat/Unit.h"
#include "data/ModuleTemplates.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "movement/TrainMover.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/ReadContent.h"

namespace {

using railguard::Team;
using railguard::Unit;

const std::filesystem::path kContent = RAILGUARD_SOURCE_CONTENT_DIR;

// The shipped module entry of that name, without the fields that name assets (the test reads
// them from the asset database itself).
nlohmann::json ShippedModule(const std::string& name) {
    // If the file cannot be opened, the parse below throws, so a wrong content path ends the test
    // with an exception and not with the failure at the end of this function.
    std::ifstream file(kContent / "data" / "Plugables.json");
    const nlohmann::json plugables = nlohmann::json::parse(file);
    for (const auto& entry : plugables.at("items")) {
        // An entry object without a name compares as an empty string and is passed over, where
        // at() would throw.
        if (entry.value("name", "") == name) {
            nlohmann::json fields = entry;
            for (const char* field : {"type", "prototype", "ico"}) {
                fields.erase(field);
            }
            return fields;
        }
    }
    // ADD_FAILURE does not stop the test: the caller goes on with a null value, which dumps as
    // "null".
    ADD_FAILURE() << "no module named " << name;
    return {};
}

// The case name is kept apart from the module's name because GoogleTest allows only letters,
// digits and underscores in a test name, and "Trench Mortar" has a space.
struct LobbingModule {
    std::string name;    // of the test case
    std::string module;  // as the hangar lists it
    std::string prototype;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct.
void PrintTo(const LobbingModule& lobbing, std::ostream* out) {
    *out << lobbing.module;
}

class ShippedMortarTest : public testsupport::EngineFixture,
                          public ::testing::WithParamInterface<LobbingModule> {
protected:
    static constexpr float kTick = 0.02f;
    // Neighbouring tracks lie this far apart, and trains run this fast.
    static constexpr float kTrackSpacing = 10.0f;
    static constexpr float kTrainSpeed = 6.0f;

    // Both trains start at z 0 with equal speeds, so they differ only in name and x.
    platform::SceneObject& RunningTrain(const char* name, float x) {
        platform::SceneObject& train = Make(name);
        train.GetTransform().SetPosition({x, 0, 0});
        auto& mover = train.AddComponent<railguard::TrainMover>();
        mover.startSpeed = kTrainSpeed;
        mover.maxSpeed = kTrainSpeed;
        mover.Move();
        return train;
    }
};

TEST_P(ShippedMortarTest, LandsItsShellsOnACarriageOnTheNextTrackWhileBothTrainsRun) {
    engine().Global<platform::PhysicsWorld>();
    const auto assets = platform::AssetDatabase::Load(kContent);
    ASSERT_TRUE(assets->Ok()) << assets->Errors().front().ToString();
    const nlohmann::json shipped = ShippedModule(GetParam().module);
    const auto moduleTemplate = testsupport::ReadContent<railguard::MortarModuleTemplate>(shipped.dump());
    const std::string prototype = "prototypes/modules/" + GetParam().prototype;

    platform::SceneObject& carriage = Make("Carriage");
    carriage.GetTransform().SetParent(&RunningTrain("EnemyTrain", 0.0f).GetTransform());
    carriage.GetTransform().SetLocalPosition({0, 1.5f, 0});
    carriage.AddComponent<platform::BoxCollider>().SetSize({3, 3, 12});
    Unit& target = carriage.AddComponent<Unit>();
    target.targetPoint = &carriage.GetTransform();
    target.Init(Team(2), std::make_shared<railguard::ValueData>(1000.0f, 1000.0f));

    auto& module =
        assets->Get<platform::Prototype>(prototype)->Instantiate<railguard::MortarModule>(engine());
    module.GetTransform().SetParent(&RunningTrain("OwnTrain", -kTrackSpacing).GetTransform(), false);
    module.GetTransform().SetLocalPosition({0, 1.5f, 0});
    module.Init(moduleTemplate->GetData(Team(1)));
    module.stateMachine->Run();
    module.stateMachine->ToFightState();
    // At most 1500 × 0.02 = 30 seconds of simulated time; the first hit takes the health below
    // 1000 and ends the loop early.
    for (int frame = 0; frame < 1500 && target.HealthData()->CurrentValue() >= 1000.0f; ++frame) {
        Step(kTick);
    }
    EXPECT_LT(target.HealthData()->CurrentValue(), 1000.0f)
        << "no shell of the " << GetParam().module << " landed";
}

INSTANTIATE_TEST_SUITE_P(EveryLobbingModule, ShippedMortarTest,
                         ::testing::Values(LobbingModule{"TrenchMortar", "Trench Mortar", "Mortar"},
                                           LobbingModule{"Howitzer", "Howitzer", "Howitzer"}),
                         testsupport::ByName());

}  // namespace
