#pragma once

#include <functional>

#include "AppOptions.h"
#include "platform/core/Engine.h"

// Runs frames of a fixed step, as fast as the machine goes, until the run is over or
// `afterStep` (called after every frame, when given) says so; returns the exit code.
int RunHeadless(platform::Engine& engine, const AppOptions& options,
                const std::function<bool()>& afterStep = {});
