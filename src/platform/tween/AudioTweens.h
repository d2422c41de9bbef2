#pragma once

#include "platform/tween/Tween.h"

namespace platform {

class AudioSource;

// Tweens of an audio source, with the source as target.
namespace AudioTweens {

// The source's volume to `volume`.
Tween& Fade(AudioSource& source, float volume, float duration);

}  // namespace AudioTweens

}  // namespace platform
