#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

// The playback state of one source, shared by the game thread (under the AudioSystem's lock)
// and the thread that mixes.
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // in clip samples
    float pitch = 1.0f;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    float gain = 0.0f;         // volume x mixer group x distance x listener, set each frame
    float appliedGain = 0.0f;  // where the last mixed block ended; blocks ramp toward `gain`
    bool rampFromGain = true;  // the first block after a play starts at `gain` at once

    bool Audible() const { return playing && !paused && clip && clip->SampleCount() > 0; }
};

}  // namespace platform
