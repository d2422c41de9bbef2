#pragma once

#include "AppOptions.h"
#include "platform/core/Engine.h"

// Runs frames of a fixed step, as fast as the machine goes, until the run is over; returns
// the exit code.
int RunHeadless(platform::Engine& engine, const AppOptions& options);
