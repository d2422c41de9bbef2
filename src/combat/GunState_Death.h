#pragma once

#include "combat/GunState.h"

namespace railguard {

// A gun that is gone for good. Making it switches off every IEnabled component of the
// holder and its children (the unit leaves the target registry, gun, tower and finder stop,
// the wreck shows); it has no work and takes no further transitions.
class GunState_Death : public GunState {
public:
    explicit GunState_Death(platform::SceneObject& holder);
};

}  // namespace railguard
