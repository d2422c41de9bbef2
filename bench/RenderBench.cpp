/*
 * Measures what drawing a busy scene costs, once without a graphics driver and once with OpenGL in
 * a window. Both benchmarks fill an engine with the same scene. The first then calls the render
 * system itself to build a draw list and passes it to a headless device; the second attaches a GL
 * device and lets the engine's step do the drawing. Comparing the two gives an idea of how much
 * time lies outside list building.
 */
#include <benchmark/benchmark.h>

#include <string>

#include <epoxy/gl.h>

#include "platform/backend/headless/HeadlessRenderDevice.h"
#include "platform/backend/sdl/GlRenderDevice.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

namespace {

constexpr int kMeshes = 2000;
constexpr int kParticles = 1000;

// A field of 2,000 primitives of every kind and 1,000 live particles, seen by one camera.
void BuildScene(platform::Engine& engine) {
    auto& eye = engine.CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 30, -60});
    eye.GetTransform().SetEulerAngles({25, 0, 0});
    eye.AddComponent<platform::Camera>();
    engine.CreateObject("Sun").AddComponent<platform::Light>();
    // Both callers seed the engine with 1, so the layout and colours repeat from run to run. An
    // extra draw from this generator would shift everything placed after it.
    platform::Random& random = engine.GetRandom();
    for (int i = 0; i < kMeshes; ++i) {
        auto& object = engine.CreateObject("Mesh");
        object.GetTransform().SetPosition(
            {random.Range(-50.0f, 50.0f), random.Range(0.0f, 5.0f), random.Range(-20.0f, 80.0f)});
        auto& mesh = object.AddComponent<platform::MeshRenderer>();
        // Cycles through enum values 0 to 5. Of 2,000 meshes, the first two kinds get 334 each and
        // the other four 333.
        mesh.primitive = static_cast<platform::PrimitiveType>(i % 6);
        mesh.GetMaterial().SetColor(platform::Color(random.Value(), random.Value(), random.Value(), 1.0f));
    }
    auto& smoke = engine.CreateObject("Smoke").AddComponent<platform::ParticleSystem>();
    smoke.playOnAwake = false;
    smoke.rateOverTime = 0.0f;
    // With no continuous emission and a lifetime of a million seconds, the one burst below stays
    // alive throughout, so each frame handles the same number of particles.
    smoke.startLifetime = 1e6f;
    smoke.startSpeed = 0.5f;
    smoke.startSize = 0.3f;
    // Set before Emit so that the limit leaves room for the full burst.
    smoke.maxParticles = kParticles;
    smoke.Emit(kParticles);
}

// The renderer's submission alone: gathering every renderer into a draw list, handed to the
// headless device.
void BM_RenderSubmission(benchmark::State& state) {
    platform::Engine engine(1);
    BuildScene(engine);
    platform::HeadlessRenderDevice device;
    auto& renderer = engine.Global<platform::RenderSystem>();
    // Kept outside the loop so that one list is reused from pass to pass, as storage it already
    // holds can be.
    platform::DrawList list;
    for (auto _ : state) {
        renderer.Build(list);
        device.Draw(list);
        benchmark::DoNotOptimize(list.meshes.data());
    }
    state.counters["meshes"] = static_cast<double>(list.meshes.size());
    state.counters["unlit_vertices"] = static_cast<double>(list.unlit.size());
}
BENCHMARK(BM_RenderSubmission)->Unit(benchmark::kMicrosecond);

// A whole frame in a real window: the engine's step (particles move, the list is built) and
// OpenGL drawing it, waited for with glFinish so the driver's work counts. Needs a display
// or SDL_VIDEODRIVER=offscreen.
void BM_WindowFrame(benchmark::State& state) {
    std::string error;
    // The window comes first because creating the GL device needs a GL context. Being declared
    // first, it is also destroyed last.
    auto window = platform::SdlWindow::Open({"railguard bench", 1280, 720, false}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto device = platform::GlRenderDevice::Create(error);
    if (!device) {
        state.SkipWithError(("no renderer: " + error).c_str());
        return;
    }
    platform::Engine engine(1);
    BuildScene(engine);
    // The drawable size in pixels can differ from the requested 1280 by 720 on high-density
    // displays, so the screen state is filled from the real one.
    const glm::ivec2 size = window->DrawableSize();
    engine.Global<platform::ScreenState>().width = size.x;
    engine.Global<platform::ScreenState>().height = size.y;
    auto& renderer = engine.Global<platform::RenderSystem>();
    renderer.SetDevice(device.get());
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        glFinish();
    }
    // The render system was lent a plain pointer, so it is detached before the engine and the
    // device are torn down.
    renderer.SetDevice(nullptr);
}
// Wall-clock time is used because CPU time would miss the time spent waiting in glFinish.
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
