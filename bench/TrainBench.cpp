/*
 * Times two pieces of game work apart from the frame loop: building a whole train out of its data,
 * and one scan of the target list for the nearest living enemy. The train benchmark takes its
 * prototype and collections from a content database shared by the whole process, while the scan
 * runs over bare units and needs no content. Set-up comes before each timed loop, and what must be
 * redone for every iteration runs with the timer paused.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "assembly/Train.h"
#include "assembly/TrainConstructor.h"
#include "combat/Targets.h"
#include "combat/Unit.h"
#include "data/InitialTrainTemplate.h"
#include "data/TrainData.h"
#include "data/ValueData.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/FieldReader.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace {

const platform::AssetDatabase& Content() {
    // Loaded on the first call and kept for the life of the process. That call comes from
    // MakeConstructor, ahead of the timed loop, so reading the content is not measured.
    static const auto database = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
    return *database;
}

railguard::TrainConstructor& MakeConstructor(platform::Engine& engine) {
    // The engine's object holds the component, so the returned reference must not be used after
    // the engine is gone.
    auto& constructor = engine.CreateObject("Constructor").AddComponent<railguard::TrainConstructor>();
    constructor.trainPrototype = {"prototypes/Train", Content().Get<platform::Prototype>("prototypes/Train")};
    constructor.locomotiveCollection = {"data/Locomotives",
                                        Content().Get<railguard::LocomotiveCollection>("data/Locomotives")};
    constructor.carriageCollection = {"data/Carriages",
                                      Content().Get<railguard::CarriageCollection>("data/Carriages")};
    constructor.plugableCollection = {"data/Plugables",
                                      Content().Get<railguard::PlugableCollection>("data/Plugables")};
    return constructor;
}

// Six supply boxcars, each with a container in each of its three cargo slots.
railguard::InitialTrainTemplate SixCarriagesEighteenItems() {
    nlohmann::json carriages = nlohmann::json::array();
    for (int c = 0; c < 6; ++c) {
        carriages.push_back({{"carriageID", 4},
                             {"modules",
                              {{{"index", 0}, {"key", {{"slotType", "Cargo"}, {"id", 1}}}},
                               {{"index", 1}, {"key", {{"slotType", "Cargo"}, {"id", 2}}}},
                               {{"index", 2}, {"key", {{"slotType", "Cargo"}, {"id", 3}}}}}}});
    }
    railguard::InitialTrainTemplate result;
    platform::ContentErrors errors;
    platform::FieldReader("bench", errors)
        .ReadObject(nlohmann::json{{"locomotiveID", 2}, {"carriages", carriages}}, "", result);
    return result;
}

// Data to scene objects: clone, initialise, build the items and couple a whole train.
void BM_CreateTrainFromData(benchmark::State& state) {
    platform::Engine engine;
    auto& constructor = MakeConstructor(engine);
    const auto trainTemplate = SixCarriagesEighteenItems();
    for (auto _ : state) {
        state.PauseTiming();
        // Made anew for each iteration because CreateTrain takes the data by move; the pause keeps
        // this step out of the result.
        auto data = constructor.GetTrainData(railguard::Team(1), trainTemplate);
        state.ResumeTiming();
        auto& train = constructor.CreateTrain(std::move(data), nullptr);
        benchmark::DoNotOptimize(train.Length());
        state.PauseTiming();
        // Removing the train and stepping one frame are untimed, and they keep trains from piling
        // up in the engine over the iterations.
        engine.DestroyImmediate(train.GetSceneObject());
        engine.Step(0.016f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateTrainFromData)->Unit(benchmark::kMicrosecond);

// A target finder's pass: the living enemies of team 1 within range, and the nearest.
void BM_FilterTargets(benchmark::State& state) {
    platform::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& object = engine.CreateObject("Unit");
        // Rows of 20, 3 apart along x and 8 along z: unit 45 stands at (15, 0, 16), about 28.3
        // from the origin used below and so in range, while unit 1 at (3, 0, 0) is about 48.3 away
        // and out of it.
        object.GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 3.0f, 0.0f, static_cast<float>(i / 20) * 8.0f});
        auto& unit = object.AddComponent<railguard::Unit>();
        // Even units join team 1 and odd ones team 2. Every seventh starts with no health, which
        // gives the IsDead test below something to reject.
        unit.Init(railguard::Team(1 + i % 2),
                  std::make_shared<railguard::ValueData>(i % 7 == 0 ? 0.0f : 100.0f, 100.0f));
    }
    const railguard::Team team(1);
    const glm::vec3 origin(30.0f, 0.0f, 40.0f);
    for (auto _ : state) {
        const railguard::ITargetable* nearest = nullptr;
        // Starts at the range limit and is compared with a strict less-than, so a target at
        // exactly 45 is counted but cannot become the nearest.
        float best = 45.0f;
        int inRange = 0;
        for (railguard::ITargetable* target : railguard::Targets::CurrentTargets()) {
            if (!team.IsEnemy(target->Team())) {
                continue;
            }
            // A target that is not killable fails the cast and stays in the scan as living.
            if (auto* killable = dynamic_cast<railguard::IKillable*>(target);
                killable && killable->IsDead()) {
                continue;
            }
            const float distance = glm::distance(origin, target->CurrentTransform().Position());
            if (distance <= 45.0f) {
                ++inRange;
                if (distance < best) {
                    best = distance;
                    nearest = target;
                }
            }
        }
        benchmark::DoNotOptimize(nearest);
        benchmark::DoNotOptimize(inRange);
    }
    // Counts every unit placed, including those the scan skips.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FilterTargets)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
