#pragma once

#include "combat/GunState_Idle.h"

namespace railguard {

// The railgun's idle state: as any gun's, but it goes to the railgun's fighting state.
class RailgunState_Idle : public GunState_Idle {
public:
    using GunState_Idle::GunState_Idle;
    void ToFightState() override;
};

}  // namespace railguard
