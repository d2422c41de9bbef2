/*
 * Measures loading content folders into an asset database and cloning object trees from the
 * prototypes in them. Both cloning benchmarks load a database, look up one prototype and pass it
 * to a shared timed loop, differing in where the prototype comes from: the shipped content or JSON
 * written on the spot. The database stays in a local variable of the caller while the loop runs,
 * because the prototype is reached through a plain pointer obtained from it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/content/AssetDatabase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Prototype.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

// The database is released at the end of each pass, inside the timed region, so the figure covers
// tearing it down as well as loading it.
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

// 1,000 clones per iteration; tearing them down is not timed.
void CloneThousandTimes(benchmark::State& state, const platform::Prototype& prototype) {
    platform::Engine engine(1);
    platform::SceneObject& holder = engine.CreateObject("Holder");
    std::vector<platform::SceneObject*> clones;
    // Reserved up front, and clear() keeps the capacity, so the vector does not reallocate while
    // clones are being timed.
    clones.reserve(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            clones.push_back(&prototype.Instantiate(engine, &holder.GetTransform()));
        }
        state.PauseTiming();
        for (platform::SceneObject* clone : clones) {
            engine.DestroyImmediate(*clone);
        }
        clones.clear();
        // Runs with the clock stopped, so end-of-frame work left by the destroyed clones is not
        // charged to the next thousand.
        engine.Step(0.0f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// 1,000 clones of the largest carriage prototype.
void BM_CloneCarriage1000(benchmark::State& state) {
    const auto assets = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
    const auto* prototype = assets->Get<platform::Prototype>("prototypes/carriages/FortressCar");
    // The cloning loop takes a reference, so a missing asset has to be caught here.
    if (!prototype) {
        state.SkipWithError("no carriage prototype");
        return;
    }
    CloneThousandTimes(state, *prototype);
}
BENCHMARK(BM_CloneCarriage1000)->Unit(benchmark::kMillisecond);

// A component shaped like a gun mount: a few numbers and references into its own tree.
class BenchMount : public platform::Behaviour {
public:
    float range = 0.0f;
    float interval = 0.0f;
    int burst = 0;
    glm::vec3 axis{0.0f};
    platform::Ref<platform::Transform> muzzle;
    platform::Ref<BenchMount> next;
    // The strings are the keys used in the JSON built below, so a field renamed here must be
    // renamed there too.
    template <class V>
    void VisitFields(V& v) {
        v("range", range);
        v("interval", interval);
        v("burst", burst);
        v("axis", axis);
        v("muzzle", muzzle);
        v("next", next);
    }
};
// Constructed during static initialisation, so the type name is registered before a benchmark
// loads JSON that mentions it.
const platform::ComponentRegistration<BenchMount> kBenchMount("BenchMount");

// As above, for a carriage of eight slots whose every slot point carries a component with
// six fields, two of them references resolved in the new tree.
void BM_CloneCarriageWithComponents1000(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "railguard-content-bench";
    std::filesystem::create_directories(folder);
    std::string slots;
    for (int i = 0; i < 8; ++i) {
        // Slot 7 shows the pattern: it has a leading comma, its muzzle is "Slots/Slot7/Muzzle",
        // and its next is (7 + 1) % 8 = 0, which closes the eight mounts into a ring. Paths start
        // below the root, so "Carriage" is not part of them.
        slots += std::string(i ? "," : "") + R"({"name": "Slot)" + std::to_string(i) +
                 R"(", "position": [0, 1, )" + std::to_string(i) +
                 R"(], "components": [{"type": "BenchMount", "range": 30, "interval": 2,
                 "burst": 4, "axis": [0, 1, 0], "muzzle": "Slots/Slot)" +
                 std::to_string(i) + R"(/Muzzle",
                 "next": {"path": "Slots/Slot)" +
                 std::to_string((i + 1) % 8) + R"(", "component": "BenchMount"}}],
                 "children": [{"name": "Muzzle", "position": [0, 0, 1]}]})";
    }
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before Load reads the folder.
    std::ofstream(folder / "Carriage.json")
        << R"({"type": "Prototype", "root": {"name": "Carriage", "children": [
        {"name": "Body"}, {"name": "Slots", "children": [)" +
               slots + "]}]}}";
    const auto assets = platform::AssetDatabase::Load(folder);
    // Cloning works from the loaded database, so the files can go before the timed loop starts.
    std::filesystem::remove_all(folder);
    const auto* prototype = assets->Get<platform::Prototype>("Carriage");
    if (!assets->Ok() || !prototype) {
        state.SkipWithError("the benchmark prototype has errors");
        return;
    }
    CloneThousandTimes(state, *prototype);
}
BENCHMARK(BM_CloneCarriageWithComponents1000)->Unit(benchmark::kMillisecond);

}  // namespace
