#pragma once

#include <cstdint>
#include <map>

#include "data/Team.h"

namespace railguard {

// The health every team has lost since the last Reset, as its units report it (an engine
// global, so one battle's count never leaks into another engine's).
class DamageTally {
public:
    void Record(Team team, float amount);
    float Taken(Team team) const;
    // The health lost by every team other than `team`.
    float TakenByOthers(Team team) const;
    void Reset();

private:
    std::map<std::int32_t, double> taken_;
};

}  // namespace railguard
