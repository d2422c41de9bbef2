/*
 * A limit that was not given is skipped; with 120 frames asked for, frameCount 120 ends it.
 */
#include "RunLimit.h"

bool RunFinished(const platform::Engine& engine, const AppOptions& options) {
    const auto& time = engine.GetTime();
    return (options.frames && time.frameCount >= *options.frames) ||
           (options.seconds && time.time >= *options.seconds) || engine.QuitRequested();
}
