#pragma once

#include <string>
#include <vector>

#include "audio/AudioData.h"
#include "platform/content/Asset.h"

namespace railguard {

// A content asset of named sounds ({"type": "AudioCollection", "sounds": [...]}), looked
// up by exact name.
class AudioCollection final : public platform::Asset {
public:
    template <class V>
    void VisitFields(V& v) {
        v("sounds", sounds);
    }

    // None for an empty name (silently) or a name it does not hold (logged).
    const AudioData* GetAudio(const std::string& name) const;

    std::vector<AudioData> sounds;
};

}  // namespace railguard
