#pragma once

#include <string>

namespace platform {

// One bus of the mixer: sources routed to it are attenuated by its level and by the levels
// of every group above it.
struct AudioMixerGroup {
    std::string name;
    const AudioMixerGroup* parent = nullptr;  // none for the master group
    float volumeDecibels = 0.0f;
    std::string volumeParameter;  // the exposed parameter that sets volumeDecibels, or empty
};

}  // namespace platform
