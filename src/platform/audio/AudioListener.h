#pragma once

#include "platform/core/Component.h"

namespace platform {

// Where the game hears from (usually on the camera): positional sources are attenuated by
// their distance to the most recently switched-on listener. Pause and volume of the listener
// are global and live on the AudioSystem.
class AudioListener final : public Behaviour {
public:
    // Nothing is authored: a listener only marks where the game hears from.
    template <class V>
    void VisitFields(V& /*v*/) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
