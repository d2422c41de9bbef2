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
    float gain = 0.0f;          // volume x mixer group x distance x listener, set each frame
    float pan = 0.0f;           // -1 all left, 0 centre, 1 all right; set each frame
    float appliedLeft = 0.0f;   // where the last mixed block ended, per channel; blocks ramp
    float appliedRight = 0.0f;  // toward `gain` and `pan`
    bool rampFromGain = true;   // the first block after a play starts at `gain` and `pan` at once

    bool Audible() const { return playing && !paused && clip && clip->SampleCount() > 0; }
};

}  // namespace platform
