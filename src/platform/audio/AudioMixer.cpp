#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/audio/Decibel.h"
#include "platform/audio/JsonFieldReader.h"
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
    Reset();
    JsonFieldReader reader(file.string());
    std::ifstream in(file);
    if (!in) {
        reader.Error("", "cannot open the mixer file");
        return false;
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        reader.Error("", fmt::format("not valid JSON: {}", e.what()));
        return false;
    }
    if (!reader.IsObject(root, "")) {
        return false;
    }
    reader.CheckKeys(root, "", {"groups"});
    const auto groupsIt = root.find("groups");
    if (groupsIt == root.end() || !groupsIt->is_array()) {
        reader.Error("groups", "expected a list of groups");
        return false;
    }
    std::vector<std::unique_ptr<AudioMixerGroup>> loaded;
    std::unordered_map<std::string, AudioMixerGroup*> byName;
    std::vector<std::string> parents;
    for (std::size_t i = 0; i < groupsIt->size(); ++i) {
        const auto& entry = (*groupsIt)[i];
        const std::string path = JsonFieldReader::Index("groups", i);
        if (!reader.IsObject(entry, path)) {
            continue;
        }
        reader.CheckKeys(entry, path, {"name", "parent", "volume", "volumeParameter"});
        auto group = std::make_unique<AudioMixerGroup>();
        group->name = reader.String(entry, path, "name");
        group->volumeDecibels = reader.Number(entry, path, "volume", 0.0f, Decibel::kSilence, 20.0f);
        group->volumeParameter = reader.String(entry, path, "volumeParameter");
        if (group->name.empty()) {
            reader.Error(JsonFieldReader::Join(path, "name"), "every group needs a name");
            continue;
        }
        if (byName.contains(group->name)) {
            reader.Error(JsonFieldReader::Join(path, "name"),
                         fmt::format("a second group named '{}'", group->name));
            continue;
        }
        const std::string parent = reader.String(entry, path, "parent");
        if (loaded.empty() != parent.empty()) {
            reader.Error(JsonFieldReader::Join(path, "parent"),
                         loaded.empty() ? "the first group is the master and has no parent"
                                        : "every group after the first needs a parent");
            continue;
        }
        if (!parent.empty() && !byName.contains(parent)) {
            reader.Error(JsonFieldReader::Join(path, "parent"),
                         fmt::format("no group '{}' comes before this one", parent));
            continue;
        }
        group->parent = parent.empty() ? nullptr : byName[parent];
        byName[group->name] = group.get();
        loaded.push_back(std::move(group));
    }
    if (!reader.Ok() || loaded.empty()) {
        if (loaded.empty() && reader.Ok()) {
            reader.Error("groups", "expected at least the master group");
        }
        return false;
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
    for (const AudioMixerGroup* g = group; g; g = g->parent) {
        gain *= Decibel::ToGain(g->volumeDecibels);
    }
    return gain;
}

}  // namespace platform
