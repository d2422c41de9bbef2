#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class Random;
}

namespace railguard {

class AbilityHandler;

// The enemy AI's way of using a train's abilities: one at a time, picked at random, and tried
// every step until it fires, using no other meanwhile. Any train can be driven by it.
class AbilityPicker {
public:
    void Init(std::vector<platform::Ref<AbilityHandler>> abilities);

    // A step without a pick picks (and fires nothing); a step with one tries it, and the pick
    // is cleared once it fires or its handler is gone.
    void Step(platform::Random& random);

    // Gives up the pick, so the next step picks again.
    void ClearPick();
    // None until one is picked, and between firing it and the next pick.
    AbilityHandler* CurrentAbility() const { return currentAbility_.Get(); }
    const std::vector<platform::Ref<AbilityHandler>>& Abilities() const { return abilities_; }

private:
    std::vector<platform::Ref<AbilityHandler>> abilities_;
    platform::Ref<AbilityHandler> currentAbility_;
    bool hasPick_ = false;
};

}  // namespace railguard
