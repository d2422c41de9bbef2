#include "data/DamageData.h"

#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace railguard {

std::int32_t DamageData::TotalDamage() {
    return TotalDamage(platform::Engine::Current().GetRandom());
}

std::int32_t DamageData::TotalDamage(platform::Random& random) {
    if (!resultDamage_) {
        const std::int32_t min = damageRange_.min;
        const std::int32_t max = damageRange_.max;
        if (max <= min) {
            resultDamage_ = min;
        } else if (max == std::numeric_limits<std::int32_t>::max()) {
            // The exclusive bound max + 1 does not exist; shift the roll down by one instead.
            resultDamage_ = random.Range(min - 1, max) + 1;
        } else {
            resultDamage_ = random.Range(min, max + 1);
        }
    }
    return *resultDamage_;
}

}  // namespace railguard
