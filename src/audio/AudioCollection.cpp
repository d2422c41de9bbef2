/*
 * Finds a sound by scanning the list in order.
 */
#include "audio/AudioCollection.h"

#include "platform/content/AssetRegistration.h"
#include "platform/core/Log.h"

namespace railguard {

namespace {
const platform::AssetRegistration<AudioCollection> kRegistration("AudioCollection");
}

// The result points into `sounds`, so it is valid only while that vector stays unchanged. If names
// repeat, the first entry wins.
const AudioData* AudioCollection::GetAudio(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    for (const AudioData& sound : sounds) {
        if (sound.name == name) {
            return &sound;
        }
    }
    platform::Log::Error("Audio Collection does't contain sound with name {}", name);
    return nullptr;
}

}  // namespace railguard
