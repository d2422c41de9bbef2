#pragma once

#include "platform/core/Routine.h"

namespace railguard {

// The two halves of every scene change. The first fades the screen to the cover, shows the
// loading bar and loads the scene of that build index (nothing, when `skipWhenActive` and it
// already is the loaded one); the second hides the bar and fades the cover away. Without a
// cover the scene still loads, unseen.
platform::Routine CoverAndLoadScene(int buildIndex, bool skipWhenActive);
platform::Routine UncoverScene();

}  // namespace railguard
