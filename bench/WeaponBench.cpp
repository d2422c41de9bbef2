#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "CountingAllocator.h"
#include "combat/CarriageItemBase.h"
#include "combat/GunStateMachine.h"
#include "combat/Unit.h"
#include "data/PlugableCollection.h"
#include "data/Team.h"
#include "data/ValueData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGunsPerKind = 20;

const platform::AssetDatabase& Content() {
    static const auto database = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
    return *database;
}

const railguard::PlugableTemplateData* Template(std::string_view name) {
    for (const auto& item : Content().Get<railguard::PlugableCollection>("data/Plugables")->All()) {
        if (item->Name() == name) {
            return item.get();
        }
    }
    return nullptr;
}

// A shipped module standing at `position`, set up for `team` and fighting.
railguard::Unit& PlaceModule(platform::Engine& engine, const railguard::PlugableTemplateData& templateData,
                             railguard::Team team, glm::vec3 position, float yaw) {
    platform::SceneObject& module = templateData.Prototype()->Instantiate(engine);
    module.GetTransform().SetPosition(position);
    module.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    module.SetActive(true);
    module.GetComponent<railguard::CarriageItemBase>()->Init(templateData.GetData(team));
    auto* machine = module.GetComponent<railguard::GunStateMachine>();
    machine->Run();
    machine->ToFightState();
    return *module.GetComponent<railguard::Unit>();
}

// A wall that takes every hit and never falls.
void PlaceDummy(platform::Engine& engine, glm::vec3 position) {
    platform::SceneObject& dummy = engine.CreateObject("Dummy");
    dummy.GetTransform().SetPosition(position);
    dummy.AddComponent<platform::BoxCollider>().SetSize({3.5f, 3.0f, 1.0f});
    auto& body = dummy.AddComponent<platform::Rigidbody>();
    body.SetKinematic(true);
    auto& unit = dummy.AddComponent<railguard::Unit>();
    unit.targetPoint = &dummy.GetTransform();
    unit.Init(railguard::Team(2), std::make_shared<railguard::ValueData>(1.0e9f, 1.0e9f));
}

// Twenty guns of every weapon kind of the shipped content, 3 m apart in rows by reach, fire at a row of
// dummies while twenty enemy launchers keep the missile defences busy. Units are healed
// between frames (outside the timing) so the fight never ends. After forty seconds of
// fighting the pools are warm (a mortar shell is long in the air); each iteration is one frame, and
// `allocs/frame` counts the heap allocations it made. With RAILGUARD_ALLOCATION_SITES set it also prints
// where they came from.
void BM_SustainedFireFrame(benchmark::State& state) {
    platform::Engine engine;
    engine.Global<platform::AudioSystem>().SetContentFolder(
        std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds");
    engine.Global<platform::PhysicsWorld>();
    constexpr std::array<std::string_view, 9> kinds{
        "Buzzsaw Minigun", "Aegis Anti-Missile", "Twin Autocannon", "Heavy Autocannon", "Field Cannon",
        "Trench Mortar",   "Siege Cannon",       "Hornet Launcher", "Lance Railgun"};
    for (std::size_t row = 0; row < kinds.size(); ++row) {
        const auto* templateData = Template(kinds[row]);
        if (!templateData) {
            state.SkipWithError("a weapon kind is missing from the shipped plugables");
            return;
        }
        for (int i = 0; i < kGunsPerKind; ++i) {
            PlaceModule(engine, *templateData, railguard::Team(1),
                        {static_cast<float>(i) * 3.0f, 0.0f, -3.0f * static_cast<float>(row)}, 0.0f);
        }
    }
    for (int i = 0; i < 15; ++i) {
        PlaceDummy(engine, {static_cast<float>(i) * 4.0f, 0.0f, 10.0f});
    }
    const auto* launcher = Template("Hornet Launcher");
    for (int i = 0; i < kGunsPerKind; ++i) {
        railguard::Unit& unit = PlaceModule(engine, *launcher, railguard::Team(2),
                                            {static_cast<float>(i) * 2.0f, 0.0f, 16.0f}, 180.0f);
        // A railgun's bolt takes a launcher from full health to none, which no heal between
        // frames can stop: they are as sturdy as the dummies, so that nothing dies mid-fight.
        unit.Init(railguard::Team(2), std::make_shared<railguard::ValueData>(1.0e9f, 1.0e9f));
    }
    std::vector<railguard::Unit*> units;
    for (platform::SceneObject* root : engine.Roots()) {
        if (auto* unit = root->GetComponent<railguard::Unit>()) {
            units.push_back(unit);
        }
    }
    // Heals the units that fell below half, which is rare, so that a health bar's animation
    // of a heal does not stand in for the fight's own.
    const auto heal = [&units] {
        for (railguard::Unit* unit : units) {
            if (unit->HealthData()->CurrentValue() < 0.5f * unit->HealthData()->MaxValue()) {
                unit->HealthData()->SetCurrentValue(unit->HealthData()->MaxValue());
            }
        }
    };
    // What the dummies have lost, which no heal restores.
    const auto dummyLoss = [&units] {
        double lost = 0.0;
        for (railguard::Unit* unit : units) {
            if (unit->GetSceneObject().Name() == "Dummy") {
                lost += unit->HealthData()->MaxValue() - unit->HealthData()->CurrentValue();
            }
        }
        return lost;
    };
    for (int frame = 0; frame < 2400; ++frame) {
        heal();
        engine.Step(kFrame);
    }

    std::uint64_t allocations = 0;
    const double lostBefore = dummyLoss();
    benchsupport::TraceAllocationSites(true);
    for (auto _ : state) {
        state.PauseTiming();
        heal();
        const std::uint64_t before = benchsupport::AllocationCount();
        state.ResumeTiming();
        engine.Step(kFrame);
        state.PauseTiming();
        allocations += benchsupport::AllocationCount() - before;
        state.ResumeTiming();
    }
    benchsupport::TraceAllocationSites(false);
    benchsupport::PrintAllocationSites(stderr);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Shows that the guns are fighting and their shots land.
    state.counters["damage/frame"] =
        benchmark::Counter(dummyLoss() - lostBefore, benchmark::Counter::kAvgIterations);
    state.counters["guns"] = static_cast<double>(kinds.size() * kGunsPerKind);
}
BENCHMARK(BM_SustainedFireFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
