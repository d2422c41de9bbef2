#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/Waits.h"

namespace {

class Counter : public platform::Behaviour {
public:
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

class Host : public platform::Behaviour {};

platform::Routine EveryFrame(int& resumes) {
    for (;;) {
        co_await platform::NextFrame();
        ++resumes;
    }
}

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    platform::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine.CreateObject("Counter").AddComponent<Counter>();
    }
    engine.Step(0.016f);
    for (auto _ : state) {
        engine.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutinesResumedInOneFrame(benchmark::State& state) {
    platform::Engine engine;
    Host& host = engine.CreateObject("Host").AddComponent<Host>();
    int resumes = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        host.StartRoutine(EveryFrame(resumes));
    }
    for (auto _ : state) {
        engine.Routines().ResumeReady();
        ++engine.GetTime().frameCount;
    }
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutinesResumedInOneFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Subscriber {
    float total = 0.0f;
    void OnChange(float v) { total += v; }
};

void BM_EventRaisedToSubscribers(benchmark::State& state) {
    platform::Event<float> event;
    std::vector<Subscriber> subscribers(static_cast<std::size_t>(state.range(0)));
    for (Subscriber& s : subscribers) {
        event.Subscribe(&s, &Subscriber::OnChange);
    }
    for (auto _ : state) {
        event.Raise(1.0f);
    }
    benchmark::DoNotOptimize(subscribers.front().total);
}
BENCHMARK(BM_EventRaisedToSubscribers)->Arg(10);

}  // namespace
