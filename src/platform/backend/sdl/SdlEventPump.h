#pragma once

#include <glm/vec2.hpp>

#include "platform/backend/sdl/SdlGamepads.h"

namespace platform {

class Engine;
class InputState;
class SdlWindow;
struct ScreenState;

// Reads the window's pending SDL events each frame and turns them into the engine's input
// (mouse positions in drawable pixels, origin bottom left), its screen size and its focus
// and pause calls, and hands game controllers to SdlGamepads. F11 and Alt+Enter switch
// fullscreen.
class SdlEventPump {
public:
    SdlEventPump(Engine& engine, SdlWindow& window);

    // False once the window was asked to close.
    bool Pump();
    // Makes the screen size follow the window's drawable size.
    void RefreshScreen();
    const SdlGamepads& Gamepads() const { return gamepads_; }

private:
    glm::vec2 ToScreen(float windowX, float windowY) const;

    Engine& engine_;
    SdlWindow& window_;
    InputState& input_;
    ScreenState& screen_;
    SdlGamepads gamepads_;
};

}  // namespace platform
