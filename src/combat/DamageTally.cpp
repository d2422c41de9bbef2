/*
 * Sums lost health per team id in doubles, and a team with no entry has lost 0.
 */
#include "combat/DamageTally.h"

namespace railguard {

void DamageTally::Record(Team team, float amount) {
    // Zero, negative and NaN amounts add nothing, so a total cannot fall before a Reset.
    if (amount > 0.0f) {
        taken_[team.ID()] += amount;
    }
}

float DamageTally::Taken(Team team) const {
    const auto found = taken_.find(team.ID());
    return found == taken_.end() ? 0.0f : static_cast<float>(found->second);
}

float DamageTally::TakenByOthers(Team team) const {
    double sum = 0.0;
    for (const auto& [id, amount] : taken_) {
        // With 30, 20 and 5 recorded for three teams, the first gets 20 + 5 = 25.
        if (id != team.ID()) {
            sum += amount;
        }
    }
    return static_cast<float>(sum);
}

void DamageTally::Reset() {
    taken_.clear();
}

}  // namespace railguard
