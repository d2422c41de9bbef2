#pragma once

#include <map>

struct _SDL_GameController;
union SDL_Event;

namespace platform {

class InputState;

// The game controllers SDL finds, opened as they are plugged in (those there at the start
// included) and closed as they are pulled out, with their buttons and axes handed to the
// engine's input under SDL's instance id of each pad. Without SDL's controller support the
// game plays on without pads.
class SdlGamepads {
public:
    explicit SdlGamepads(InputState& input);
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // True when `e` was a game controller's event (and has been taken care of).
    bool Handle(const SDL_Event& e);
    int OpenCount() const { return static_cast<int>(open_.size()); }

private:
    void Added(int deviceIndex);
    void Removed(int instanceId);

    InputState& input_;
    bool initialised_ = false;
    std::map<int, _SDL_GameController*> open_;  // by instance id
};

}  // namespace platform
