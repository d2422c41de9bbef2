#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"

namespace platform {

// The mixer: a tree of groups under a master group, and exposed float parameters (in dB)
// that set group levels by name ("MusicVolume", "SFXVolume"). Groups are authored in a
// JSON file; group addresses stay valid for the mixer's life.
class AudioMixer {
public:
    AudioMixer();

    // Replaces the groups with those of `file` (an AudioMixerLayout). Bad content is logged
    // with the file and the JSON pointer, and the mixer keeps a lone master group. Sources
    // keep working: groups that are gone read as master.
    bool Load(const std::filesystem::path& file);

    const AudioMixerGroup& Master() const { return *groups_.front(); }
    // None (and no message) for an unknown name.
    const AudioMixerGroup* FindGroup(std::string_view name) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    // False, with an error logged, for a parameter no group exposes.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // Linear gain of a group with all its parents; a group of another mixer gives master's.
    float GroupGain(const AudioMixerGroup* group) const;
    // Changes whenever a level or the groups change.
    std::uint64_t Version() const { return version_; }

private:
    AudioMixerGroup* FindExposed(std::string_view parameter) const;
    bool Owns(const AudioMixerGroup* group) const;
    void Reset();

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerGroup>> retired_;  // old groups some source may still name
    std::uint64_t version_ = 1;
};

}  // namespace platform
