#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

void AudioListener::OnEnable() {
    GetEngine().Global<AudioSystem>().SetListener(this);
}

void AudioListener::OnDisable() {
    if (auto* system = GetEngine().FindGlobal<AudioSystem>()) {
        system->ListenerGone(*this);
    }
}

}  // namespace platform
