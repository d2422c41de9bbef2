#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {

void BM_LoadShippedContent(benchmark::State& state) {
    for (auto _ : state) {
        auto assets = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
        if (!assets->Ok()) {
            state.SkipWithError("the shipped content has errors");
            return;
        }
        benchmark::DoNotOptimize(assets.get());
    }
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

// 1,000 clones of the largest carriage prototype per iteration; tearing them down is not timed.
void BM_CloneCarriage1000(benchmark::State& state) {
    const auto assets = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
    const auto* prototype = assets->Get<platform::Prototype>("prototypes/carriages/FortressCar");
    if (!prototype) {
        state.SkipWithError("no carriage prototype");
        return;
    }
    platform::Engine engine(1);
    platform::SceneObject& holder = engine.CreateObject("Holder");
    std::vector<platform::SceneObject*> clones;
    clones.reserve(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            clones.push_back(&prototype->Instantiate(engine, &holder.GetTransform()));
        }
        state.PauseTiming();
        for (platform::SceneObject* clone : clones) {
            engine.DestroyImmediate(*clone);
        }
        clones.clear();
        engine.Step(0.0f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CloneCarriage1000)->Unit(benchmark::kMillisecond);

}  // namespace
