#pragma once

#include "data/DamageSource.h"
#include "data/Team.h"

namespace railguard {

// An ability a carriage carries on its own object; the carriage's set-up readies it for the
// carriage's side.
class ICarriageAbility {
public:
    virtual ~ICarriageAbility() = default;
    virtual void Init(railguard::Team team) = 0;
    // Names the carriage in what the ability's hits report; set before Init.
    virtual void SetDamageSource(const DamageSource& source) = 0;
};

}  // namespace railguard
