#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// Clips by name, made from their recipes (`<folder>/<name>.json`) the first time they are
// asked for and then kept; a clip's samples are synthesised when first needed for output.
// An unknown name or a bad recipe is logged once and gives none, so whatever wanted the
// sound stays silent.
class SoundLibrary {
public:
    explicit SoundLibrary(int sampleRate) : sampleRate_(sampleRate) {}

    // Forgets every clip made so far.
    void SetFolder(std::filesystem::path folder);
    const std::filesystem::path& Folder() const { return folder_; }

    std::shared_ptr<const AudioClip> Get(std::string_view name);
    // Names of every recipe in the folder, sorted.
    std::vector<std::string> Names() const;
    // Makes every clip now; returns how many failed.
    int LoadAll();

private:
    std::shared_ptr<const AudioClip> Make(const std::string& name) const;

    int sampleRate_;
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;  // none where it failed
};

}  // namespace platform
