#pragma once

#include "combat/SleeveExtractor.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace railguard {

// One barrel of a gun: where its shots start and the effects of a shot. Only the shot source
// is required; a missing recoil barrel, ejection port, flash or sound is skipped.
struct GunBarrelData {
    // Its position and rotation are a projectile's start; its forward is the shot direction
    // before scatter.
    platform::Ref<platform::Transform> shotSource;
    // Recoils after a shot.
    platform::Ref<platform::Transform> gunBarrel;
    platform::Ref<SleeveExtractor> sleeveExtractor;
    platform::Ref<platform::ParticleSystem> muzzleFlashVFX;
    platform::Ref<platform::AudioSource> fireSFX;

    template <class V>
    void VisitFields(V& v) {
        v("shotSource", shotSource);
        v("gunBarrel", gunBarrel);
        v("sleeveExtractor", sleeveExtractor);
        v("muzzleFlashVFX", muzzleFlashVFX);
        v("fireSFX", fireSFX);
    }

    // The muzzle effect of one shot: flash, sound, and a casing after the port's delay.
    void PlayShotEffect() const;
};

}  // namespace railguard
