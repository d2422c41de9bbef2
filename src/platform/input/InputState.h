#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/GamepadState.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace platform {

class Engine;

// Mouse, touch, keyboard and game controller state as the game sees it during one frame. The
// back-end queues raw events at any time; at the start of each frame (before anything else
// runs) the queue is applied, so "pressed this frame" and touch phases hold for exactly one
// frame. A finger shows one phase a frame: a tap, or two, quicker than a frame play out over the
// frames that follow. On desktop the left mouse button also acts as a touch (finger id
// kMouseFingerId).
// Engine-scoped (Engine::Global<InputState>()); it adds itself to the frame when made.
class InputState final : public EngineSystem {
public:
    static constexpr int kMouseButtons = 3;  // left, right, middle
    static constexpr int kMouseFingerId = -1;

    explicit InputState(Engine& engine);
    ~InputState() override;
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // Raw events from a back-end (or a test), applied at the next frame's start.
    void QueueMouseMove(glm::vec2 position);
    void QueueMouseButton(int button, bool down);
    void QueueKey(Key key, bool down);
    void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    // A game controller by the back-end's id for it, plugged in (`connected`) or pulled out.
    void QueueGamepad(int id, bool connected);
    void QueueGamepadButton(int id, GamepadButton button, bool down);
    void QueueGamepadAxis(int id, GamepadAxis axis, float value);
    // A lost focus or a closed window: every key, button, touch and pad input is let go.
    void QueueReleaseAll();

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 MousePosition() const { return mousePosition_; }

    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;

    // The game controllers, read as one pad (see GamepadState).
    const GamepadState& Gamepads() const { return gamepads_; }

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // In the order the fingers went down; throws std::out_of_range for a bad index.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches_; }

    bool IsMobile() const { return mobile_; }
    void SetMobile(bool mobile) { mobile_ = mobile; }
    bool MouseActsAsTouch() const { return mouseAsTouch_; }
    void SetMouseActsAsTouch(bool value) { mouseAsTouch_ = value; }

    void BeginFrame() override;

private:
    enum class EventKind {
        MouseMove,
        MouseButton,
        Key,
        Touch,
        ReleaseAll,
        Gamepad,
        GamepadButton,
        GamepadAxis
    };
    struct Event {
        EventKind kind;
        int code = 0;  // button, key, finger or game controller id
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        glm::vec2 position{0.0f};
        int part = 0;  // a game controller's button or axis
        float value = 0.0f;
    };
    struct Buttons {
        bool held = false, pressed = false, released = false;
    };

    void Apply(const Event& e);
    void TouchEvent(int fingerId, TouchPhase phase, glm::vec2 position);
    bool WaitsForNextFrame(int fingerId) const;
    bool EndedThisFrame(int fingerId) const;
    Touch* FindTouch(int fingerId);

    Engine& engine_;
    std::vector<Event> queue_;
    std::array<Buttons, kMouseButtons> mouse_{};
    std::array<Buttons, static_cast<std::size_t>(Key::Count)> keys_{};
    glm::vec2 mousePosition_{0.0f};
    std::vector<Touch> touches_;
    GamepadState gamepads_;
    std::vector<Event> deferred_;  // touch events held back so each frame shows one phase a finger
    bool mobile_ = false;
    bool mouseAsTouch_ = true;
};

}  // namespace platform
