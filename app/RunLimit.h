#pragma once

#include "AppOptions.h"
#include "platform/core/Engine.h"

// Whether the run is over: the frames or seconds asked for have passed, or the game asked to quit.
bool RunFinished(const platform::Engine& engine, const AppOptions& options);
