/*
 * Registers the authored mixer as an asset type and checks its groups once their fields are read.
 * Each problem is reported with a JSON pointer to the field at fault, and checking goes on, so one
 * pass can report several.
 */
#include "platform/audio/AudioMixerLayout.h"

#include <fmt/format.h>

#include "platform/audio/Decibel.h"
#include "platform/content/AssetRegistration.h"

namespace platform {

namespace {
const AssetRegistration<AudioMixerLayout> kRegistration("AudioMixerLayout");
}  // namespace

void AudioMixerLayout::AfterRead(FieldReader& reader) {
    if (groups_.empty()) {
        reader.AddError("/groups", "expected at least the master group");
        return;
    }
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const Group& group = groups_[i];
        const std::string at = JsonPointerAppend("/groups", i);
        if (group.name.empty()) {
            reader.AddError(JsonPointerAppend(at, "name"), "every group needs a name");
        }
        // Looks only at earlier groups, so of two equal names the later one is reported.
        for (std::size_t j = 0; j < i; ++j) {
            if (!group.name.empty() && groups_[j].name == group.name) {
                reader.AddError(JsonPointerAppend(at, "name"),
                                fmt::format("a second group named '{}'", group.name));
            }
        }
        // Written as a negated range test so that NaN, which fails every comparison, is reported
        // too.
        if (!(group.volume >= Decibel::kSilence && group.volume <= 20.0f)) {
            reader.AddError(JsonPointerAppend(at, "volume"),
                            fmt::format("expected a number from {} to 20 (dB)", Decibel::kSilence));
        }
        // True when the first group has a parent or a later one has none. The order check below is
        // then skipped, since the parent field is already reported.
        if ((i == 0) != group.parent.empty()) {
            reader.AddError(JsonPointerAppend(at, "parent"),
                            i == 0 ? "the first group is the master and has no parent"
                                   : "every group after the first needs a parent");
            continue;
        }
        // A parent must stand at a lower index, which also rules out a group being its own parent
        // and any cycle. With Master, Music, SFX in that order, Music under SFX is an error, while
        // SFX under Music passes.
        bool parentBefore = i == 0;
        for (std::size_t j = 0; j < i; ++j) {
            parentBefore = parentBefore || groups_[j].name == group.parent;
        }
        if (!parentBefore) {
            reader.AddError(JsonPointerAppend(at, "parent"),
                            fmt::format("no group '{}' comes before this one", group.parent));
        }
    }
}

const AudioMixerLayout::Group* AudioMixerLayout::Find(std::string_view name) const {
    for (const Group& g : groups_) {
        if (g.name == name) {
            return &g;
        }
    }
    return nullptr;
}

}  // namespace platform
