#pragma once

#include "data/Team.h"

namespace railguard {

// Something that fights for a side.
class ITeamable {
public:
    virtual ~ITeamable() = default;
    virtual railguard::Team Team() const = 0;
};

}  // namespace railguard
