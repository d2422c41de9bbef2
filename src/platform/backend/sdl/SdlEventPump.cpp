/*
 * Drains SDL's event queue once per Pump call and translates what it finds for the engine. Keys,
 * mouse and touches are queued on the InputState, window changes update the ScreenState or call
 * the engine's focus and pause methods, and events without a case here go to the gamepads. Mouse
 * and touch positions are computed from the screen size and scale that RefreshScreen stored last,
 * so that method runs in the constructor and again at each resize event.
 */
#include "platform/backend/sdl/SdlEventPump.h"

#include <optional>
#include <string_view>

#include <SDL.h>

#include "platform/backend/sdl/SdlWindow.h"
#include "platform/core/Engine.h"
#include "platform/input/InputState.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {

// Letters, digits and function keys are mapped by their distance from the first of their range, so
// Key must keep A to Z, Digit0 to Digit9 and F1 to F12 in unbroken order. SDLK_c, for example, is
// 2 past SDLK_a and becomes Key::A plus 2. A key without a counterpart gives nullopt, and Pump
// then queues nothing for it.
std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    }
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

// Numbers the buttons left 0, right 1, middle 2, which differs from SDL's own order of left,
// middle, right. Other buttons give -1, and Pump passes that on to QueueMouseButton as it is.
int ToButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

bool IsMobilePlatform() {
    const std::string_view name = SDL_GetPlatform();
    return name == "Android" || name == "iOS";
}

}  // namespace

// gamepads_ is built from input_, so input_ has to stay declared before it in the class.
SdlEventPump::SdlEventPump(Engine& engine, SdlWindow& window)
    : engine_(engine),
      window_(window),
      input_(engine.Global<InputState>()),
      screen_(engine.Global<ScreenState>()),
      gamepads_(input_) {
    const bool mobile = IsMobilePlatform();
    input_.SetMobile(mobile);
    // On a desktop the mouse stands in for a finger; on Android and iOS real touches arrive.
    input_.SetMouseActsAsTouch(!mobile);
    RefreshScreen();
}

void SdlEventPump::RefreshScreen() {
    const glm::ivec2 drawable = window_.DrawableSize();
    const glm::ivec2 points = window_.WindowSize();
    screen_.width = drawable.x;
    screen_.height = drawable.y;
    // The scale comes from the widths alone: a drawable 2560 pixels wide in a window of 1280
    // points gives 2. A window of zero width gives 1 instead of a division by zero.
    screen_.pixelsPerPoint =
        points.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(points.x) : 1.0f;
}

// Scales window points to pixels and turns the y axis over, since SDL counts down from the top.
// With 2 pixels per point and a height of 1440, the point (100, 50) becomes (200, 1340).
glm::vec2 SdlEventPump::ToScreen(float windowX, float windowY) const {
    const float ppp = screen_.pixelsPerPoint;
    return {windowX * ppp, static_cast<float>(screen_.height) - windowY * ppp};
}

bool SdlEventPump::Pump() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on after a quit request, so the events queued behind it are still
                // handled before Pump returns false.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        // One resize can raise both events. RefreshScreen reads the sizes from the
                        // window and not from the event, so running it twice does no harm.
                        RefreshScreen();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The release of a key held while the focus goes may be delivered
                        // elsewhere; without this it could stay down in the input.
                        input_.QueueReleaseAll();
                        engine_.SendApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine_.SendApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        engine_.SendApplicationPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        engine_.SendApplicationPause(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                const SDL_Keycode code = e.key.keysym.sym;
                // Repeats are left out, or holding the key would flip fullscreen back and forth.
                // The key press itself still goes on to the input below.
                if (down && !e.key.repeat &&
                    (code == SDLK_F11 || (code == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
                    window_.SetFullscreen(!window_.Fullscreen());
                }
                if (auto key = ToKey(code)) {
                    input_.QueueKey(*key, down);
                }
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {  // SDL's copies of touches come as touches
                    input_.QueueMouseMove(
                        ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID) {
                    // The move is queued ahead of the button so that the press or release takes
                    // effect at its own position, even when no motion event came before it.
                    input_.QueueMouseMove(
                        ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                    input_.QueueMouseButton(ToButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                // Finger positions are 0..1 of the window, top left origin.
                const glm::vec2 position{e.tfinger.x * static_cast<float>(screen_.width),
                                         (1.0f - e.tfinger.y) * static_cast<float>(screen_.height)};
                // SDL's finger id has 64 bits. The mask keeps the low 31, so the int is not
                // negative and stays the same from a finger's press to its release.
                input_.QueueTouch(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), phase, position);
                break;
            }
            default:
                gamepads_.Handle(e);
                break;
        }
    }
    return open;
}

}  // namespace platform
