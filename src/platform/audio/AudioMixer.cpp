/*
 * Turns an authored layout into a tree of groups, sets group levels by parameter name, and
 * multiplies the levels along the parent chain into one linear gain. The master is the first
 * group, and Master() relies on there being one. Replaced groups move to retired_ instead of being
 * freed, so a pointer handed out earlier can still be held, but it no longer counts as owned.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixerLayout.h"
#include "platform/audio/Decibel.h"
#include "platform/content/ContentFile.h"
#include "platform/core/Log.h"

namespace platform {

AudioMixer::AudioMixer() {
    Reset();
}

void AudioMixer::Reset() {
    for (auto& g : groups_) {
        retired_.push_back(std::move(g));
    }
    groups_.clear();
    auto master = std::make_unique<AudioMixerGroup>();
    master->name = "Master";
    groups_.push_back(std::move(master));
    ++version_;
}

bool AudioMixer::Load(const std::filesystem::path& file) {
    // Resetting first means that a failed read leaves the lone master rather than the groups of
    // the previous file.
    Reset();
    AudioMixerLayout layout;
    const ContentErrors errors = ContentFile::Read(file, file.string(), layout);
    if (!errors.empty()) {
        for (const ContentError& e : errors) {
            Log::Error("{}", e.ToString());
        }
        return false;
    }
    std::vector<std::unique_ptr<AudioMixerGroup>> loaded;
    for (const AudioMixerLayout::Group& authored : layout.Groups()) {
        auto group = std::make_unique<AudioMixerGroup>();
        group->name = authored.name;
        group->volumeDecibels = authored.volume;
        group->volumeParameter = authored.volumeParameter;
        // Only groups already built are searched, so a parent must be listed before its children.
        // The pointer stays good when `loaded` grows or moves, because each group has its own heap
        // allocation.
        for (const auto& before : loaded) {
            if (before->name == authored.parent) {
                group->parent = before.get();
            }
        }
        loaded.push_back(std::move(group));
    }
    for (auto& g : groups_) {
        retired_.push_back(std::move(g));
    }
    groups_ = std::move(loaded);
    ++version_;
    return true;
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->name == name) {
            return g.get();
        }
    }
    return nullptr;
}

AudioMixerGroup* AudioMixer::FindExposed(std::string_view parameter) const {
    // Groups without a parameter store an empty string, so an empty search would otherwise match
    // the first of them.
    if (parameter.empty()) {
        return nullptr;
    }
    for (const auto& g : groups_) {
        if (g->volumeParameter == parameter) {
            return g.get();
        }
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = FindExposed(parameter);
    if (!group) {
        Log::Error("The audio mixer exposes no parameter '{}'", parameter);
        return false;
    }
    group->volumeDecibels = std::isfinite(decibels) ? std::clamp(decibels, Decibel::kSilence, 20.0f) : 0.0f;
    ++version_;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const AudioMixerGroup* group = FindExposed(parameter);
    if (!group) {
        return false;
    }
    decibels = group->volumeDecibels;
    return true;
}

// Compares addresses without reading through the pointer, so it can be asked about a group from
// any mixer.
bool AudioMixer::Owns(const AudioMixerGroup* group) const {
    for (const auto& g : groups_) {
        if (g.get() == group) {
            return true;
        }
    }
    return false;
}

float AudioMixer::GroupGain(const AudioMixerGroup* group) const {
    if (!group || !Owns(group)) {
        group = &Master();
    }
    float gain = 1.0f;
    // Decibels add where gains multiply: a group at -20 dB under a master at -20 dB gives 0.1 *
    // 0.1 = 0.01.
    for (const AudioMixerGroup* g = group; g; g = g->parent) {
        gain *= Decibel::ToGain(g->volumeDecibels);
    }
    return gain;
}

}  // namespace platform
