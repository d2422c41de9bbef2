#pragma once

#include "combat/IKillable.h"
#include "combat/ITargetable.h"

namespace railguard {

// A rocket or homing missile in flight: what the missile registry and missile defence track.
class IMissile : public virtual ITargetable, public virtual IKillable {};

}  // namespace railguard
