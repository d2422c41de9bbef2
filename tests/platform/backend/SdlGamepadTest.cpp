#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/GamepadState.h"
#include "platform/input/InputState.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

// A virtual game controller, which SDL drives through the same controller layer as a pad on
// USB, plugged into a real window's event pump on SDL's offscreen driver.
class SdlGamepadTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // An offscreen window never has the focus that pad input otherwise waits for.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();  // the GL driver keeps a few allocations to the end of the process
#endif
        std::string error;
        window = SdlWindow::Open({"pad test", 320, 200, false}, error);
        ASSERT_TRUE(window) << error;
        pump = std::make_unique<SdlEventPump>(engine(), *window);
        ASSERT_TRUE(Frame());
    }
    void TearDown() override {
        Unplug();
        pump.reset();
        window.reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    bool Frame() {
        const bool open = pump->Pump();
        Step();
        return open;
    }
    // Plugs a pad in; its SDL joystick, for setting its buttons and axes.
    SDL_Joystick* PlugIn() {
        deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
        if (deviceIndex < 0) {
            return nullptr;
        }
        // The pump opens it on the plug-in event; this second handle only sets its state.
        joystick = SDL_JoystickOpen(deviceIndex);
        return joystick;
    }
    void Unplug() {
        if (joystick) {
            SDL_JoystickClose(joystick);
            joystick = nullptr;
        }
        if (deviceIndex >= 0) {
            SDL_JoystickDetachVirtual(deviceIndex);
            deviceIndex = -1;
        }
    }

    const GamepadState& pads() const {
        return input.Gamepads();
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlEventPump> pump;
    InputState& input = engine().Global<InputState>();
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlGamepadTest, APadPluggedInDrivesTheInputUntilItIsPulledOut) {
    SDL_Joystick* pad = PlugIn();
    ASSERT_TRUE(pad) << SDL_GetError();
    ASSERT_TRUE(Frame());
    EXPECT_EQ(pads().Count(), 1);
    EXPECT_EQ(pump->Gamepads().OpenCount(), 1);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // SDL: pushed up
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(pads().GetButtonDown(GamepadButton::South));
    EXPECT_TRUE(pads().GetButton(GamepadButton::RightShoulder));
    EXPECT_FLOAT_EQ(pads().GetAxis(GamepadAxis::RightTrigger), 1.0f);
    EXPECT_FLOAT_EQ(pads().GetAxis(GamepadAxis::LeftY), 1.0f) << "up counts positive";

    // An event from the pad's instance as SDL would queue it.
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = SDL_JoystickInstanceID(pad);
    e.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
    SDL_PushEvent(&e);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(pads().GetButtonDown(GamepadButton::North));

    Unplug();
    ASSERT_TRUE(Frame());
    EXPECT_EQ(pads().Count(), 0);
    EXPECT_EQ(pump->Gamepads().OpenCount(), 0);
    EXPECT_TRUE(pads().GetButtonUp(GamepadButton::South)) << "what the pad held is let go";
    EXPECT_FALSE(pads().GetButton(GamepadButton::RightShoulder));
    EXPECT_EQ(pads().GetAxis(GamepadAxis::RightTrigger), 0.0f);

    SDL_Event stray{};
    stray.type = SDL_CONTROLLERDEVICEREMOVED;
    stray.cdevice.which = 4242;  // no such pad
    SDL_PushEvent(&stray);
    EXPECT_TRUE(Frame());
}

}  // namespace
