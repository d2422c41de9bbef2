/*
 * Chooses the rails a shot uses and runs the caller's action on them: either all rails in order,
 * or one rail per call, using an index that carries over between calls.
 */
#include "combat/RocketBarrels.h"

#include "platform/core/Log.h"

namespace railguard {

void RocketBarrels::Fire(const std::function<void(RocketBarrel&)>& action) {
    switch (firingBehaviour) {
        case RocketFiringBehaviour::Simultaneously:
            if (action) {
                for (RocketBarrel& barrel : gunBarrels) {
                    action(barrel);
                }
            }
            return;
        case RocketFiringBehaviour::Alternately: {
            if (gunBarrels.empty()) {
                return;
            }
            const int count = static_cast<int>(gunBarrels.size());
            // An index outside the present rail list restarts at the first rail.
            if (currentGunBarrelShotIndex < 0 || currentGunBarrelShotIndex >= count) {
                currentGunBarrelShotIndex = 0;
            }
            if (action) {
                action(gunBarrels[static_cast<std::size_t>(currentGunBarrelShotIndex)]);
            }
            // With three rails, successive calls use 0, 1, 2 and then 0 again. The index moves on
            // even when there is no action to run.
            currentGunBarrelShotIndex = (currentGunBarrelShotIndex + 1) % count;
            return;
        }
    }
    platform::Log::Error("FiringBehaviour of {0} is not implemented", static_cast<int>(firingBehaviour));
}

}  // namespace railguard
