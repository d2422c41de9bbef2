#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "combat/RocketBarrel.h"
#include "platform/content/EnumNames.h"

namespace railguard {

enum class RocketFiringBehaviour { Simultaneously = 0, Alternately = 1 };

// The rails of a rocket gun and which of them a shot uses: all at once, or one after another
// across shots and salvos.
struct RocketBarrels {
    // At least one, by content.
    std::vector<RocketBarrel> gunBarrels;
    RocketFiringBehaviour firingBehaviour = RocketFiringBehaviour::Simultaneously;
    // The next rail for alternate fire; lives as long as the gun.
    int currentGunBarrelShotIndex = 0;

    template <class V>
    void VisitFields(V& v) {
        v("gunBarrels", gunBarrels);
        v("firingBehaviour", firingBehaviour);
    }

    // Runs `action` on the rails due to fire. An unknown behaviour is logged and fires nothing.
    void Fire(const std::function<void(RocketBarrel&)>& action);
};

}  // namespace railguard

template <>
struct platform::EnumNames<railguard::RocketFiringBehaviour> {
    static constexpr std::array<std::string_view, 2> names{"Simultaneously", "Alternately"};
};
