/*
 * Hands each frame's unscaled time to Advance, so playback moves unmixed.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/AudioSystem.h"

namespace platform {

void NullAudioDevice::EndFrame(AudioSystem& system, float unscaledSeconds) {
    system.Advance(unscaledSeconds);
}

}  // namespace platform
