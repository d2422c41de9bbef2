#pragma once

#include <cstdint>
#include <optional>

#include "data/DamageSource.h"
#include "data/Enumerations.h"
#include "data/Range.h"

namespace platform {
class Random;
}

namespace railguard {

// A damage description that rolls its amount once: the first read of TotalDamage picks a
// whole number from the range, both bounds included, and every later read (and every clone
// taken afterwards) gives that number. A new amount needs a clone taken before the roll.
class DamageData {
public:
    DamageData() = default;
    DamageData(Range damageRange, railguard::DamageType damageType)
        : damageRange_(damageRange), damageType_(damageType) {}

    // Rolls from the running engine's random source.
    std::int32_t TotalDamage();
    std::int32_t TotalDamage(platform::Random& random);
    railguard::DamageType DamageType() const { return damageType_; }
    const Range& DamageRange() const { return damageRange_; }
    const std::optional<std::int32_t>& ResultDamage() const { return resultDamage_; }
    // The module this damage comes from; every clone keeps it.
    const DamageSource& Source() const { return source_; }
    void SetSource(DamageSource source) { source_ = source; }

    DamageData Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("damageRange", damageRange_);
        v("damageType", damageType_);
    }

private:
    Range damageRange_;
    railguard::DamageType damageType_ = railguard::DamageType::Physical;
    std::optional<std::int32_t> resultDamage_;
    DamageSource source_;
};

}  // namespace railguard
