/*
 * Makes a listener the audio system's current one when it is enabled and withdraws it when it is
 * disabled, unless another listener has taken its place since.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"

namespace platform {

static const ComponentRegistration<AudioListener> kRegistration("AudioListener");

void AudioListener::OnEnable() {
    GetEngine().Global<AudioSystem>().SetListener(this);
}

void AudioListener::OnDisable() {
    if (auto* system = GetEngine().FindGlobal<AudioSystem>()) {
        system->ListenerGone(*this);
    }
}

}  // namespace platform
