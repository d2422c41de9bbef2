#pragma once

#include "combat/SleeveExtractor.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace railguard {

// One launch rail or emitter of a rocket gun or missile defence: where the shot starts and
// points, and the effects of one shot. Everything but the shot source may be missing.
struct RocketBarrel {
    platform::Ref<platform::Transform> shotSource;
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

    // Flash and fire sound, each if there.
    void PlayFlashAndSound() const {
        if (muzzleFlashVFX) {
            muzzleFlashVFX->Play();
        }
        if (fireSFX) {
            fireSFX->Play();
        }
    }
};

}  // namespace railguard
