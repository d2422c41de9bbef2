/*
 * Fades a source's volume by having the engine's global TweenManager build a tween from the
 * source's volume getter and setter.
 */
#include "platform/tween/AudioTweens.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenManager.h"

namespace platform::AudioTweens {

Tween& Fade(AudioSource& source, float volume, float duration) {
    return source.GetEngine().Global<TweenManager>().To(source, &AudioSource::Volume, &AudioSource::SetVolume,
                                                        volume, duration);
}

}  // namespace platform::AudioTweens
