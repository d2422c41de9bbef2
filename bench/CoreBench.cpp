/*
 * Measures the engine's core costs per frame and per object: updating components, resuming
 * routines, raising and managing event subscriptions, deactivating objects and returning them to a
 * pool. The benchmarks share tiny component types and one endless routine, so the time goes to the
 * engine's own bookkeeping more than to the work in the callbacks. Each builds its population
 * before the timed loop, and those that must restore state between passes do so with the clock
 * paused.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ScenePool.h"
#include "platform/routine/Waits.h"

namespace {

// Its update is a single increment, which leaves mostly the cost of reaching the component.
class Counter : public platform::Behaviour {
public:
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

// Overrides no callback. It serves as an owner for routines, as a pooled component and as an idle
// one.
class Host : public platform::Behaviour {};

// Loops forever, so it ends when its host is deactivated or the engine goes away. The counter is
// held by reference across every suspension and must still exist whenever the routine is resumed.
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
    // One untimed frame first, so work done once for newly added components stays out of the
    // results.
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
        // Calls the scheduler directly instead of stepping the engine, so the rest of a frame is
        // not measured. The frame count then has to be advanced by hand, since the routines are
        // waiting for the next frame.
        engine.Routines().ResumeReady();
        ++engine.GetTime().frameCount;
    }
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutinesResumedInOneFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Member-function subscribers are engine objects; a plain one stands for a component here.
struct Subscriber : platform::Object {
    float total = 0.0f;
    void OnChange(float v) { total += v; }
};

void BM_EventRaisedToSubscribers(benchmark::State& state) {
    platform::Event<float> event;
    // Sized once and not resized afterwards: the event is given the address of each element, and
    // growth would move them.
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

// Components subscribe when made and unsubscribe when destroyed; a battle makes thousands.
void BM_EventSubscribeThenUnsubscribeAll(benchmark::State& state) {
    std::vector<Subscriber> subscribers(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // A fresh event for each pass, so every pass starts with no subscribers.
        platform::Event<float> event;
        for (Subscriber& s : subscribers) {
            event.Subscribe(&s, &Subscriber::OnChange);
        }
        // Removes in the order of subscribing, so each removal takes the oldest subscription left.
        for (Subscriber& s : subscribers) {
            event.Unsubscribe(&s, &Subscriber::OnChange);
        }
        benchmark::DoNotOptimize(event.HasSubscribers());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The two sizes reveal how the cost grows: four times the subscribers takes about four times as
// long if linear, about sixteen if quadratic.
BENCHMARK(BM_EventSubscribeThenUnsubscribeAll)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Returning objects to a pool deactivates them, which ends their routines.
void BM_DeactivateObjectsRunningRoutines(benchmark::State& state) {
    platform::Engine engine;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Host*> hosts;
    for (std::size_t i = 0; i < count; ++i) {
        hosts.push_back(&engine.CreateObject("Pooled").AddComponent<Host>());
    }
    int resumes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Step(0.016f);  // lets the scheduler forget the routines ended last time
        for (Host* host : hosts) {
            // The previous pass left the hosts inactive, so each is switched on again before it is
            // given a new routine.
            host->GetSceneObject().SetActive(true);
            host->StartRoutine(EveryFrame(resumes));
        }
        state.ResumeTiming();
        for (Host* host : hosts) {
            host->GetSceneObject().SetActive(false);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DeactivateObjectsRunningRoutines)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_ReturnObjectsToAPool(benchmark::State& state) {
    platform::Engine engine;
    auto pool = platform::MakeScenePool<Host>(
        [&engine] { return &engine.CreateObject("Pooled").AddComponent<Host>(); });
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Host*> taken;
    for (auto _ : state) {
        state.PauseTiming();
        // These pointers were all released in the previous pass, so they are dropped before new
        // ones are taken.
        taken.clear();
        for (std::size_t i = 0; i < count; ++i) {
            taken.push_back(&pool.Get());
        }
        state.ResumeTiming();
        for (Host* host : taken) {
            pool.Release(*host);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReturnObjectsToAPool)->Arg(4000)->Unit(benchmark::kMillisecond);

// A frame in which nothing is destroyed should not touch the component registry.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    platform::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine.CreateObject("Idle").AddComponent<Host>();
    }
    engine.Step(0.016f);
    for (auto _ : state) {
        // Same object count as the updating benchmark, so the gap between the two is roughly the
        // price of the update calls.
        engine.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
