// The names an authored audio source gives must name a sound recipe and a mixer group of the
// same content. The game copes without them (the source stays silent or feeds the master
// group), so a missing one is a warning.
#include "platform/audio/AudioMixerLayout.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundRecipeAsset.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/ComponentCheck.h"

namespace platform {

namespace {

// Where the audio system reads its recipes and its mixer from, within the content folder.
constexpr const char* kClipFolder = "sounds/clips/";
constexpr const char* kMixer = "sounds/Mixer";

void CheckAudioSource(const AudioSource& source, const ComponentCheckContext& context) {
    const std::string& clip = source.ClipName();
    if (!clip.empty() && !context.assets.Get<SoundRecipeAsset>(kClipFolder + clip)) {
        context.Warning("/clip", "no sound recipe '" + clip + "' (" + kClipFolder + clip +
                                     ".json), so the source stays silent");
    }
    const std::string& output = source.OutputName();
    const auto* mixer = context.assets.Get<AudioMixerLayout>(kMixer);
    if (!output.empty() && !(mixer && mixer->Find(output))) {
        context.Warning("/output", "no mixer group '" + output + "' in " + kMixer +
                                       ".json, so the source feeds the master group");
    }
}

const ComponentCheckRegistration<AudioSource> kCheck(&CheckAudioSource);

}  // namespace

}  // namespace platform
