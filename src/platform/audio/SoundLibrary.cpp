/*
 * Keeps a map from sound names to clips. Get answers from the map and otherwise has Make check the
 * name, read the recipe and build a clip that holds its length and a function for its samples.
 * LoadAll sends every name that Names finds on disk through the same Get, so it fills the same
 * map.
 */
#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <system_error>

#include "platform/audio/SoundRecipeAsset.h"
#include "platform/audio/SoundSynth.h"
#include "platform/content/ContentFile.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// Names are paths inside the folder: nothing may lead out of it.
bool SafeName(std::string_view name) {
    // Whole path parts are compared below, so "ui/click" and "a..b" pass while "../click" does
    // not.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}
}  // namespace

void SoundLibrary::SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    // Clips already handed out live on through their shared_ptr; only the map lets go of them.
    clips_.clear();
}

std::shared_ptr<const AudioClip> SoundLibrary::Get(std::string_view name) {
    if (const auto it = clips_.find(name); it != clips_.end()) {
        return it->second;
    }
    std::string key(name);
    auto clip = Make(key);
    // A null clip is stored as well, so a failing name is not read and logged again until
    // SetFolder empties the map.
    clips_.emplace(std::move(key), clip);
    return clip;
}

std::shared_ptr<const AudioClip> SoundLibrary::Make(const std::string& name) const {
    const std::filesystem::path file = folder_ / (name + ".json");
    if (!SafeName(name)) {
        Log::Error("Unknown sound '{}': not a sound name", name);
        return nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Log::Error("Unknown sound '{}' (no recipe {})", name, file.string());
        return nullptr;
    }
    SoundRecipeAsset asset;
    const ContentErrors errors = ContentFile::Read(file, file.string(), asset);
    if (!errors.empty()) {
        for (const ContentError& e : errors) {
            Log::Error("{}", e.ToString());
        }
        Log::Error("Sound '{}' is left silent: its recipe has {} error(s)", name, errors.size());
        return nullptr;
    }
    asset.SetClipName(name);
    const SoundRecipe& recipe = asset.Recipe();
    // Synthesis waits until the samples are wanted for output: a headless run only times clips.
    const int rate = sampleRate_;
    // The function holds its own copies of the recipe and rate, because `asset` is gone by the
    // time it runs.
    return std::make_shared<AudioClip>(name, SoundSynth::SampleCount(recipe, rate), rate,
                                       [recipe, rate] { return SoundSynth::Render(recipe, rate); });
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    // With an error code the walk does not throw: a missing folder gives an empty list.
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            names.push_back(
                std::filesystem::relative(it->path(), folder_).replace_extension().generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

int SoundLibrary::LoadAll() {
    int failed = 0;
    for (const auto& name : Names()) {
        failed += Get(name) ? 0 : 1;
    }
    return failed;
}

}  // namespace platform
