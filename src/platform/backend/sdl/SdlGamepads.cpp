/*
 * Opens and closes game controllers as SDL reports them and queues their buttons and axes on the
 * InputState. Handle receives each event and sends device changes to Added and Removed, which keep
 * open_ in step with the connections announced to the input. The constructor starts SDL's
 * controller support and the destructor undoes it, so the InputState must outlive this object.
 */
#include "platform/backend/sdl/SdlGamepads.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"

namespace platform {

namespace {

// Buttons are named by their place on the pad, so SDL's A, the lowest of the four, is South. Those
// not listed give nullopt and are dropped by Handle.
std::optional<GamepadButton> ToButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

std::optional<GamepadAxis> ToAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

// SDL's sticks count down as positive; ours count up.
float ToValue(GamepadAxis axis, Sint16 raw) {
    // Sint16 reaches one step further down than up: -32768 / 32767 is slightly below -1, and the
    // clamp brings it back to -1. The full positive value, 32767, gives exactly 1.
    const float value = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    return axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -value : value;
}

}  // namespace

SdlGamepads::SdlGamepads(InputState& input) : input_(input) {
    // Once this succeeds, SDL also queues an added event for each controller already connected, so
    // those are opened through Handle like later ones. The result is kept because the destructor
    // may quit only a subsystem that was started.
    initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!initialised_) {
        Log::Warning("Game controllers are not available: {}", SDL_GetError());
    }
}

SdlGamepads::~SdlGamepads() {
    // The handles are closed before the subsystem quits, as they belong to it. Each pad is also
    // reported as gone, so the input does not keep it connected.
    for (const auto& [id, controller] : open_) {
        input_.QueueGamepad(id, false);
        SDL_GameControllerClose(controller);
    }
    open_.clear();
    if (initialised_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlGamepads::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Added(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Removed(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = ToButton(e.cbutton.button)) {
                input_.QueueGamepadButton(e.cbutton.which, *button, e.type == SDL_CONTROLLERBUTTONDOWN);
            }
            // A button without a counterpart still counts as handled, because the event was a
            // controller's.
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (auto axis = ToAxis(e.caxis.axis)) {
                input_.QueueGamepadAxis(e.caxis.which, *axis, ToValue(*axis, e.caxis.value));
            }
            return true;
        default:
            return false;
    }
}

// SDL gives an added event a device index, which can shift as pads come and go, but gives all the
// later events the instance id. The index therefore serves just to open the pad, and the id
// becomes the key in open_.
void SdlGamepads::Added(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("A game controller was plugged in but cannot be opened: {}", SDL_GetError());
        return;
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (open_.contains(id)) {
        // SDL counts the opens of one device, so this close takes back the second open and leaves
        // the handle in open_ usable.
        SDL_GameControllerClose(controller);  // SDL announces a pad twice at times; one handle is enough
        return;
    }
    open_[id] = controller;
    input_.QueueGamepad(id, true);
    const char* name = SDL_GameControllerName(controller);
    Log::Info("Game controller {} plugged in: {}", id, name ? name : "unnamed");
}

void SdlGamepads::Removed(int instanceId) {
    const auto found = open_.find(instanceId);
    if (found == open_.end()) {
        // A pad that could not be opened was not announced to the input, so its removal needs no
        // report either.
        return;
    }
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    input_.QueueGamepad(instanceId, false);
    Log::Info("Game controller {} pulled out", instanceId);
}

}  // namespace platform
