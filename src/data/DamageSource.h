#pragma once

#include <compare>
#include <cstdint>
#include <tuple>

#include "data/Team.h"

namespace railguard {

// The module a hit came from, by its side and module id, or the carriage whose own ability
// (a barrage, a bomb) dealt it, so a battle can say which kinds did the damage. An id of 0
// names nothing (damage from nothing installed).
struct DamageSource {
    railguard::Team team;
    std::int32_t moduleID = 0;
    std::int32_t carriageID = 0;

    bool IsKnown() const { return moduleID != 0 || carriageID != 0; }
    friend auto operator<=>(const DamageSource& a, const DamageSource& b) {
        return std::tuple(a.team.ID(), a.moduleID, a.carriageID) <=>
               std::tuple(b.team.ID(), b.moduleID, b.carriageID);
    }
    friend bool operator==(const DamageSource&, const DamageSource&) = default;
};

}  // namespace railguard
