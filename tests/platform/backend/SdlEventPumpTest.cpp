/*
 * Hand-built SDL events go into SDL's own queue, the pump under test drains them, and one engine
 * step makes the result readable from the shared input and screen state. The checks cover pointer
 * and finger coordinates, keys, loss of focus and quitting. A window has to be open before the
 * pump is built over it, and the queue is emptied before a test adds its own events.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/input/InputState.h"
#include "platform/render/Screen.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

// A real window on SDL's offscreen driver, fed with real SDL events.
class SdlEventPumpTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver keeps a few allocations to the end of the process on its own.
        __lsan_disable();
#endif
        std::string error;
        window = SdlWindow::Open({"pump test", 320, 200, false}, error);
        ASSERT_TRUE(window) << error;
        pump = std::make_unique<SdlEventPump>(engine(), *window);
        // Gathers what the driver still has pending into the queue first, so that the flush below
        // catches it too.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
    }
    // Googletest runs this even when an assertion stopped SetUp early; resetting an empty pointer
    // then does nothing. The pump goes first because it was built on a reference to the window.
    void TearDown() override {
        pump.reset();
        window.reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    void Push(SDL_Event e) {
        SDL_PushEvent(&e);
    }
    // SDL_Event is a union, so only the member that matches the type is filled in. `which` names
    // the source device; SDL_TOUCH_MOUSEID marks a mouse event made from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
    // Pumps the events into input and runs a frame so they apply.
    bool Frame() {
        // False once a quit event was read; the engine is stepped all the same.
        const bool open = pump->Pump();
        Step();
        return open;
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlEventPump> pump;
    InputState& input = engine().Global<InputState>();
};

TEST_F(SdlEventPumpTest, TheScreenFollowsTheDrawableAndTheMouseCountsFromTheBottomLeft) {
    const ScreenState& screen = engine().Global<ScreenState>();
    EXPECT_EQ(screen.width, window->DrawableSize().x);
    EXPECT_EQ(screen.height, window->DrawableSize().y);
    EXPECT_FALSE(input.IsMobile());

    Push(Mouse(SDL_MOUSEMOTION, 100, 50));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    ASSERT_TRUE(Frame());
    const float ppp = screen.pixelsPerPoint;
    // SDL counts y down from the top, the engine up from the bottom. With a drawable 200 high and
    // one pixel per point, (100, 50) becomes (100, 150).
    EXPECT_EQ(input.MousePosition(), glm::vec2(100 * ppp, static_cast<float>(screen.height) - 50 * ppp));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.TouchCount(), 1) << "the mouse is a touch on desktop";

    Push(Mouse(SDL_MOUSEMOTION, 5, 5, SDL_TOUCH_MOUSEID));  // SDL's mouse copy of a finger
    ASSERT_TRUE(Frame());
    EXPECT_EQ(input.MousePosition(), glm::vec2(100 * ppp, static_cast<float>(screen.height) - 50 * ppp));
}

TEST_F(SdlEventPumpTest, KeysFingersFocusAndQuitArriveAsTheEngineExpects) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    Push(key);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    // No mouse button is down in this test, so the one touch is the finger.
    ASSERT_EQ(input.TouchCount(), 1);
    const ScreenState& screen = engine().Global<ScreenState>();
    // Finger positions are fractions of the window from the top left: 0.25 down is 0.75 up, so a
    // 320x200 drawable gives (160, 150).
    EXPECT_EQ(input.GetTouch(0).position,
              glm::vec2(0.5f * static_cast<float>(screen.width), 0.75f * static_cast<float>(screen.height)));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    focus.window.windowID = window->WindowId();
    Push(focus);
    ASSERT_TRUE(Frame());
    // No key-up event was queued for W, so the focus loss alone has to release it.
    EXPECT_FALSE(input.GetKey(Key::W)) << "nothing stays held while the window is away";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(pump->Pump());
}

// A phone's back key opens the settings like Escape, so it must reach the game as a key.
TEST_F(SdlEventPumpTest, ThePhonesBackKeyArrivesAsTheBackKey) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    key.key.keysym.sym = SDLK_AC_BACK;
    Push(key);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(input.GetKeyDown(Key::Back));
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
}

}  // namespace
