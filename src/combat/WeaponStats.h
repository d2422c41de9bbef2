#pragma once

#include <cstdint>
#include <map>

#include "data/DamageSource.h"

namespace railguard {

// What each module did in the battle: shots fired, hits landed, health taken off and enemy
// missiles shot down (an engine global, so one battle's count never leaks into another's).
class WeaponStats {
public:
    struct Count {
        std::int64_t shots = 0;
        std::int64_t hits = 0;
        std::int64_t intercepts = 0;
        double damage = 0.0;
    };

    void Shot(const DamageSource& source);
    void Hit(const DamageSource& source, double damage);
    void Intercept(const DamageSource& source);
    const std::map<DamageSource, Count>& Counts() const { return counts_; }
    void Reset() { counts_.clear(); }

private:
    std::map<DamageSource, Count> counts_;
};

}  // namespace railguard
