/*
 * Times TweenManager::Advance alone, without the rest of an engine step, over 100 or 1000 tweens
 * started before the loop.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace {

// One frame of N running tweens: half local moves, half punches, each on its own transform.
void BM_AdvanceTweens(benchmark::State& state) {
    platform::Engine engine(1);
    auto& tweens = engine.Global<platform::TweenManager>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& t = engine.CreateObject().GetTransform();
        if (i % 2 == 0) {
            // At 1/60 per iteration, a length of 1e9 takes some 60 billion iterations to run out,
            // so no tween finishes and the load stays constant.
            platform::TransformTweens::LocalMove(t, {1.0f, 2.0f, 3.0f}, 1e9f);
        } else {
            platform::TransformTweens::PunchPosition(t, {0.0f, 0.0f, -0.5f}, 1e9f);
        }
    }
    for (auto _ : state) {
        tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AdvanceTweens)->Arg(100)->Arg(1000);

}  // namespace
