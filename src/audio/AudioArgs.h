/*
 * Holds the authored playback settings that AudioItem reads each time it plays or stops.
 */
#pragma once

#include "audio/AuthoredEase.h"

namespace railguard {

// How an AudioItem plays and stops: random pitch, fades, delays and their eases.
struct AudioArgs {
    bool randomPitch = false;
    // Both pitch bounds are ignored unless randomPitch is set; the source's own pitch is used
    // then.
    float minPith = 1.0f;
    float maxPith = 1.0f;
    // Applies only to the automatic play on enable; other callers of Play choose for themselves.
    bool fadeOnEnable = false;
    float playFadeDuration = 0.0f;
    float stopFadeDuration = 0.0f;
    float playDelay = 0.0f;
    float stopDelay = 0.0f;
    AuthoredEase playFadeEase;
    AuthoredEase stopFadeEase;

    template <class V>
    void VisitFields(V& v) {
        v("randomPitch", randomPitch);
        v("minPith", minPith);
        v("maxPith", maxPith);
        v("fadeOnEnable", fadeOnEnable);
        v("playFadeDuration", playFadeDuration);
        v("stopFadeDuration", stopFadeDuration);
        v("playDelay", playDelay);
        v("stopDelay", stopDelay);
        v("playFadeEase", playFadeEase);
        v("stopFadeEase", stopFadeEase);
    }
};

}  // namespace railguard
