#include "combat/WeaponStats.h"

namespace railguard {

// Damage from nothing installed (a test's bare gun, a prototype without module data) has no
// module to be counted against.
void WeaponStats::Shot(const DamageSource& source) {
    if (source.IsKnown()) {
        ++counts_[source].shots;
    }
}

void WeaponStats::Hit(const DamageSource& source, double damage) {
    if (source.IsKnown()) {
        Count& count = counts_[source];
        ++count.hits;
        count.damage += damage;
    }
}

void WeaponStats::Intercept(const DamageSource& source) {
    if (source.IsKnown()) {
        ++counts_[source].intercepts;
    }
}

}  // namespace railguard
