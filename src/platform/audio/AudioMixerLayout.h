#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Asset.h"

namespace platform {

// The authored mixer ({"type": "AudioMixerLayout", "groups": [...]}): its groups in order,
// the master first and every other group after its parent. The mixer builds its tree from it.
class AudioMixerLayout final : public Asset {
public:
    struct Group {
        std::string name;
        std::string parent;
        float volume = 0.0f;  // dB
        std::string volumeParameter;

        template <class V>
        void VisitFields(V& v) {
            v("name", name);
            v("parent", parent);
            v("volume", volume);
            v("volumeParameter", volumeParameter);
        }
    };

    template <class V>
    void VisitFields(V& v) {
        v("groups", groups_);
    }
    void AfterRead(FieldReader& reader) override;

    const std::vector<Group>& Groups() const { return groups_; }
    const Group* Find(std::string_view name) const;

private:
    std::vector<Group> groups_;
};

}  // namespace platform
