#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "AppOptions.h"
#include "BattleLaunch.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/headless/HeadlessRenderDevice.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/IconLibrary.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBattleSpan = 300.0;

// The shipped content with the train presets replaced by two trains of five carriages and 15
// guns each (bench/fixtures/TrainPresets.json), copied once into a folder of its own.
const std::filesystem::path& BattleContent() {
    static const std::filesystem::path folder = [] {
        const auto copy = std::filesystem::temp_directory_path() / "railguard-battle-bench";
        std::filesystem::remove_all(copy);
        std::filesystem::copy(RAILGUARD_SOURCE_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(std::filesystem::path(RAILGUARD_BENCH_FIXTURES_DIR) / "TrainPresets.json",
                                   copy / "data/TrainPresets.json",
                                   std::filesystem::copy_options::overwrite_existing);
        return copy;
    }();
    return folder;
}

const platform::AssetDatabase& Content() {
    static const auto database = platform::AssetDatabase::Load(BattleContent());
    return *database;
}

// A battle as `--battle 1,1,1 --player 0 --headless` fights it: preset 0 against three waves
// of preset 1, in the battle scene, without sound or a window.
struct HeadlessBattle {
    platform::Engine engine{7};
    std::optional<BattleLaunch> launch;
    std::string error;

    HeadlessBattle() {
        if (!Content().Ok()) {
            error = "the battle content has errors";
            return;
        }
        AppOptions options;
        options.battle = true;
        options.battleEnemies = {"1", "1", "1"};
        options.battlePlayer = "0";
        std::ostringstream errors;
        int exitCode = 0;
        launch = BattleLaunch::Resolve(Content(), options, errors, exitCode);
        if (!launch) {
            error = errors.str();
            return;
        }
        engine.Global<platform::AudioSystem>().SetContentFolder(BattleContent() / "sounds");
        engine.Global<platform::FontLibrary>().LoadTable(BattleContent() / "ui" / "fonts.json");
        engine.Global<platform::IconLibrary>().Load(BattleContent() / "ui" / "icons.json");
        engine.Global<platform::SceneManager>().SetContent(Content());
        if (launch->Start(engine, errors)) {
            error = errors.str();
            launch.reset();
        }
    }

    // One frame; true once the battle is over.
    bool Step() {
        engine.Step(kFrame);
        return launch->AfterStep(engine);
    }
};

// The battle's first five minutes of game time (or all of it, if it ends sooner) from the
// moment the scene is in, on one core: `realtime_x` is simulated seconds per wall-clock second.
void BM_HeadlessBattle(benchmark::State& state) {
    double simulated = 0.0;
    double wall = 0.0;
    std::string result;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<HeadlessBattle>();
        if (!battle->launch) {
            state.SkipWithError(battle->error.c_str());
            return;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        while (!battle->Step() && battle->engine.GetTime().time < kBattleSpan) {
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += battle->engine.GetTime().time;
        state.PauseTiming();
        result = battle->launch->ResultLine(0.0);
        battle.reset();
        state.ResumeTiming();
    }
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["realtime_x"] = simulated / wall;
    state.SetLabel(result);
}
BENCHMARK(BM_HeadlessBattle)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// One frame of the first wave's fight, with its draw list built and handed to the headless
// device: the game's and the engine's share of a rendered frame, without a GL driver.
void BM_BattleFrameWithRendering(benchmark::State& state) {
    HeadlessBattle battle;
    if (!battle.launch) {
        state.SkipWithError(battle.error.c_str());
        return;
    }
    platform::HeadlessRenderDevice device;
    battle.engine.Global<platform::RenderSystem>().SetDevice(&device);
    // Past the warning and the countdown, into the thick of the first wave.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        if (battle.Step()) {
            state.SkipWithError("the battle ended before the measured frames");
            return;
        }
    }
    for (auto _ : state) {
        if (battle.Step()) {
            state.SkipWithError("the battle ended during the measured frames");
            return;
        }
    }
    state.counters["meshes"] = static_cast<double>(device.LastMeshCount());
    state.counters["at_s"] = battle.engine.GetTime().time;
}
BENCHMARK(BM_BattleFrameWithRendering)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
