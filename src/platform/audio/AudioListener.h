#pragma once

#include "platform/core/Component.h"

namespace platform {

// Where the game hears from (usually on the camera): positional sources are attenuated by
// their distance to the most recently switched-on listener. Pause and volume of the listener
// are global and live on the AudioSystem.
class AudioListener final : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
