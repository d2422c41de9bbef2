#pragma once

#include <vector>

#include "combat/FiringBehaviour.h"
#include "combat/GunBarrelData.h"

namespace railguard {

// A gun's barrels and the order they fire in. For alternate fire the next barrel is kept
// across salvos for as long as the gun lives.
class GunBarrel {
public:
    // At least one, by the content's rules.
    std::vector<GunBarrelData> gunBarrels;
    FiringBehaviour firingBehaviour = FiringBehaviour::Simultaneously;
    // The barrel that fires next under alternate fire.
    int currentGunBarrelShotIndex = 0;

    template <class V>
    void VisitFields(V& v) {
        v("gunBarrels", gunBarrels);
        v("firingBehaviour", firingBehaviour);
    }

    // Runs `action` on each barrel due to fire now: every barrel in order, or the next one
    // in turn. Any other firing behaviour is logged as an error and fires nothing.
    template <class Action>
    void Fire(Action&& action) {
        switch (firingBehaviour) {
            case FiringBehaviour::Simultaneously:
                for (GunBarrelData& barrel : gunBarrels) {
                    action(barrel);
                }
                return;
            case FiringBehaviour::Alternately:
                if (GunBarrelData* barrel = NextInTurn()) {
                    action(*barrel);
                }
                return;
        }
        ReportUnknownBehaviour();
    }

private:
    // The barrel at the current index, which then moves on (wrapping); none without barrels.
    GunBarrelData* NextInTurn();
    void ReportUnknownBehaviour() const;
};

}  // namespace railguard
