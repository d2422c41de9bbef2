// The mixer layout and the sound recipes are read by the audio system, not as assets.
#include "platform/audio/SoundLibrary.h"
#include "platform/content/ForeignContent.h"

namespace platform {

namespace {

// Any rate makes the recipe's checks run; the clip itself is thrown away.
constexpr int kCheckSampleRate = 8000;

ContentErrors CheckClip(const std::filesystem::path& file, const std::string& relative) {
    return ForeignContent::CollectLoggedErrors(file, relative, [&file] {
        SoundLibrary sounds(kCheckSampleRate);
        sounds.SetFolder(file.parent_path());
        sounds.Get(file.stem().string());
    });
}

const ForeignContentRegistration kClips("sounds/clips/", &CheckClip);

}  // namespace

}  // namespace platform
