/*
 * Picks the barrel for alternate fire by handing out the current one and stepping the stored
 * index, so the turns carry on between calls.
 */
#include "combat/GunBarrel.h"

#include "platform/core/Log.h"

namespace railguard {

GunBarrelData* GunBarrel::NextInTurn() {
    if (gunBarrels.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(gunBarrels.size());
    // An index left beyond a barrel list that was shortened starts over.
    if (currentGunBarrelShotIndex < 0 || currentGunBarrelShotIndex >= count) {
        currentGunBarrelShotIndex = 0;
    }
    GunBarrelData& barrel = gunBarrels[static_cast<std::size_t>(currentGunBarrelShotIndex)];
    // With 3 barrels the index runs 0, 1, 2, 0.
    currentGunBarrelShotIndex = (currentGunBarrelShotIndex + 1) % count;
    // Points into gunBarrels, so it must not be kept across a change to that list.
    return &barrel;
}

void GunBarrel::ReportUnknownBehaviour() const {
    platform::Log::Error("FiringBehaviour of {0} is not implemented", static_cast<int>(firingBehaviour));
}

}  // namespace railguard
