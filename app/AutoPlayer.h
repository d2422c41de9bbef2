#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The player bot of --autoplay: it taps the start control, confirms briefings, closes the
// settings overlay and in the hangar goes straight to battle. It taps the buttons a player
// would, once each has been on screen for a moment, and never the speed or ability controls.
class AutoPlayer {
public:
    // Looks at what the screen offers after a frame and taps at most one button.
    void AfterStep(platform::Engine& engine);

private:
    platform::Ref<platform::Button> waitingOn_;
    int framesSeen_ = 0;
};
