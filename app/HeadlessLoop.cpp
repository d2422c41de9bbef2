/*
 * Steps the engine by the same 1/60 s each time without waiting between frames; the limit is
 * tested before a step, so a limit of 0 frames plays none.
 */
#include "HeadlessLoop.h"

#include <cstdlib>

#include "RunLimit.h"
#include "platform/core/Log.h"

namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
}

int RunHeadless(platform::Engine& engine, const AppOptions& options, const std::function<bool()>& afterStep) {
    while (!RunFinished(engine, options)) {
        engine.Step(kHeadlessStep);
        if (afterStep && afterStep()) {
            break;
        }
    }
    const auto& time = engine.GetTime();
    platform::Log::Info("Headless run ended after {} frames ({:.2f} s of game time)", time.frameCount,
                        time.time);
    return EXIT_SUCCESS;
}
