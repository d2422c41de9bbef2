#pragma once

#include <compare>
#include <cstdint>
#include <utility>

#include "data/Team.h"

namespace railguard {

// The module a hit came from, by its side and module id, so a battle can say which kinds of
// module did the damage. A module id of 0 names no module (damage from nothing installed).
struct DamageSource {
    railguard::Team team;
    std::int32_t moduleID = 0;

    bool IsKnown() const { return moduleID != 0; }
    friend auto operator<=>(const DamageSource& a, const DamageSource& b) {
        return std::pair(a.team.ID(), a.moduleID) <=> std::pair(b.team.ID(), b.moduleID);
    }
    friend bool operator==(const DamageSource&, const DamageSource&) = default;
};

}  // namespace railguard
