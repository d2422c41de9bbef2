#pragma once

#include <string>

namespace railguard {

// One named sound of the game's music or effects, as authored.
struct AudioData {
    std::string name;
    // A clip of the sound library, by name.
    std::string clip;
    float volume = 1.0f;
    // Effects play at a random pitch between these.
    float pitchMin = 1.0f;
    float pitchMax = 1.0f;
    // Effects: 0 flat, 1 fully positional.
    float spatial = 0.0f;
    // Music: whether the track loops.
    bool loop = false;

    template <class V>
    void VisitFields(V& v) {
        v("name", name);
        v("clip", clip);
        v("volume", volume);
        v("pitchMin", pitchMin);
        v("pitchMax", pitchMax);
        v("spatial", spatial);
        v("loop", loop);
    }
};

}  // namespace railguard
