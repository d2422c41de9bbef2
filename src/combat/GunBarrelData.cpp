/*
 * Plays each effect the barrel has and skips those that are not set.
 */
#include "combat/GunBarrelData.h"

namespace railguard {

void GunBarrelData::PlayShotEffect() const {
    if (muzzleFlashVFX) {
        muzzleFlashVFX->Play();
    }
    if (fireSFX) {
        fireSFX->Play();
    }
    if (sleeveExtractor) {
        sleeveExtractor->Extract();
    }
}

}  // namespace railguard
