#pragma once

#include <functional>

#include "AppOptions.h"
#include "platform/core/Engine.h"

// Opens the window and plays frames of real time until the run is over or the window is
// closed, then writes the screenshot if one was asked for; returns the exit code. Without a
// display or a usable OpenGL context it says so and returns a failure code. `afterStep` runs
// after every frame; true ends the run as the frame limit would.
int RunWindow(platform::Engine& engine, const AppOptions& options,
              const std::function<bool()>& afterStep = {});
