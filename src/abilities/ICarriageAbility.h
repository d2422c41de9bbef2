#pragma once

#include "data/Team.h"

namespace railguard {

// An ability a carriage carries on its own object; the carriage's set-up readies it for the
// carriage's side.
class ICarriageAbility {
public:
    virtual ~ICarriageAbility() = default;
    virtual void Init(railguard::Team team) = 0;
};

}  // namespace railguard
