#pragma once

#include "combat/GunState_Fighting.h"

namespace railguard {

// The railgun's fighting state: while a shot is under way it leaves everything alone (no
// target checks, no turning), so the shot goes where the barrel pointed when it began.
class RailgunState_Fighting : public GunState_Fighting {
public:
    using GunState_Fighting::GunState_Fighting;
    void Update() override;
    void ToIdleState() override;
};

}  // namespace railguard
