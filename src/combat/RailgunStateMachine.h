#pragma once

#include "combat/GunStateMachine.h"

namespace railguard {

// The railgun module's fire control: starts in the railgun's idle state, whose fighting
// state leaves the gun alone while a shot is under way.
class RailgunStateMachine : public GunStateMachine {
protected:
    void SetInitialState() override;
};

}  // namespace railguard
