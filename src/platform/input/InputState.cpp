/*
 * Collects device events in a queue and turns them into input state that holds still for a whole
 * frame. The Queue functions only append; BeginFrame clears the last frame's presses and releases,
 * then applies the waiting events in order through Apply. Touches pass on to TouchEvent, which may
 * put an event off to the next frame so that each touch shows both its start and its end. The
 * getters read the result and see nothing of events still queued.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"

namespace platform {

// Registers this object by reference, and the destructor takes it out again, so the engine must
// still be usable when this is destroyed.
InputState::InputState(Engine& engine) : engine_(engine) {
    engine_.AddSystem(*this, SystemOrder::Input);
}

InputState::~InputState() {
    engine_.RemoveSystem(*this);
}

void InputState::QueueMouseMove(glm::vec2 position) {
    queue_.push_back({EventKind::MouseMove, 0, false, {}, position});
}

void InputState::QueueMouseButton(int button, bool down) {
    queue_.push_back({EventKind::MouseButton, button, down, {}, {}});
}

void InputState::QueueKey(Key key, bool down) {
    queue_.push_back({EventKind::Key, static_cast<int>(key), down, {}, {}});
}

void InputState::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    queue_.push_back({EventKind::Touch, fingerId, false, phase, position});
}

void InputState::QueueGamepad(int id, bool connected) {
    queue_.push_back({EventKind::Gamepad, id, connected, {}, {}});
}

void InputState::QueueGamepadButton(int id, GamepadButton button, bool down) {
    // The id takes the code field, so the button travels in part, as the axis does in
    // QueueGamepadAxis.
    queue_.push_back({EventKind::GamepadButton, id, down, {}, {}, static_cast<int>(button)});
}

void InputState::QueueGamepadAxis(int id, GamepadAxis axis, float value) {
    queue_.push_back({EventKind::GamepadAxis, id, false, {}, {}, static_cast<int>(axis), value});
}

void InputState::QueueReleaseAll() {
    queue_.push_back({EventKind::ReleaseAll, 0, false, {}, {}});
}

bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<std::size_t>(button)].held;
}
bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<std::size_t>(button)].pressed;
}
bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<std::size_t>(button)].released;
}

bool InputState::GetKey(Key key) const {
    return key < Key::Count && keys_[static_cast<std::size_t>(key)].held;
}
bool InputState::GetKeyDown(Key key) const {
    return key < Key::Count && keys_[static_cast<std::size_t>(key)].pressed;
}
bool InputState::GetKeyUp(Key key) const {
    return key < Key::Count && keys_[static_cast<std::size_t>(key)].released;
}

// The reference leads into touches_, which BeginFrame changes, so it is good for the current frame
// only.
const Touch& InputState::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("InputState::GetTouch: no touch at that index");
    }
    return touches_[static_cast<std::size_t>(index)];
}

// The old marks must go before any event is applied; clearing them later would erase this frame's
// presses and releases.
void InputState::BeginFrame() {
    for (Buttons& b : mouse_) {
        b.pressed = b.released = false;
    }
    for (Buttons& b : keys_) {
        b.pressed = b.released = false;
    }
    gamepads_.BeginFrame();
    // Touches that ended last frame leave; the others stand still until an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    std::vector<Event> pending;
    // Swapped out because Apply may add to deferred_ again while the loop runs. Deferred events go
    // ahead of the queue since they are older, which keeps each finger's events in order.
    pending.swap(deferred_);
    pending.insert(pending.end(), queue_.begin(), queue_.end());
    queue_.clear();
    for (const Event& e : pending) {
        Apply(e);
    }
}

void InputState::Apply(const Event& e) {
    switch (e.kind) {
        case EventKind::MouseMove:
            mousePosition_ = e.position;
            // With mouseAsTouch_ set, the mouse acts as a finger only while button 0 is held.
            if (mouseAsTouch_ && mouse_[0].held) {
                TouchEvent(kMouseFingerId, TouchPhase::Moved, e.position);
            }
            break;
        case EventKind::MouseButton: {
            if (e.code < 0 || e.code >= kMouseButtons) {
                break;
            }
            Buttons& b = mouse_[static_cast<std::size_t>(e.code)];
            if (e.down == b.held) {
                break;  // a repeated press or a release of a button that was not held
            }
            b.held = e.down;
            (e.down ? b.pressed : b.released) = true;
            if (mouseAsTouch_ && e.code == 0) {
                // A button event carries no position, so the touch uses the last move applied; a
                // move must be queued ahead of the press it belongs to.
                TouchEvent(kMouseFingerId, e.down ? TouchPhase::Began : TouchPhase::Ended, mousePosition_);
            }
            break;
        }
        case EventKind::Key: {
            if (e.code < 0 || e.code >= static_cast<int>(Key::Count)) {
                break;
            }
            Buttons& b = keys_[static_cast<std::size_t>(e.code)];
            if (e.down == b.held) {
                break;  // key repeat
            }
            b.held = e.down;
            (e.down ? b.pressed : b.released) = true;
            break;
        }
        case EventKind::Touch:
            TouchEvent(e.code, e.phase, e.position);
            break;
        case EventKind::ReleaseAll:
            // Releases go through Apply so that held buttons and keys also report their release,
            // while the others are dropped by the repeat check.
            for (int i = 0; i < kMouseButtons; ++i) {
                Apply({EventKind::MouseButton, i, false, {}, {}});
            }
            for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
                Apply({EventKind::Key, k, false, {}, {}});
            }
            // Comes after the mouse loop, so a mouse touch that loop has just ended, or whose end
            // it deferred, reads as Canceled too.
            for (Touch& t : touches_) {
                t.phase = TouchPhase::Canceled;
            }
            deferred_.clear();  // a touch waiting to begin would be held with nothing to end it
            gamepads_.ReleaseAll();
            break;
        case EventKind::Gamepad:
            if (e.down) {
                gamepads_.Connect(e.code);
            } else {
                gamepads_.Disconnect(e.code);
            }
            break;
        case EventKind::GamepadButton:
            gamepads_.SetButton(e.code, static_cast<GamepadButton>(e.part), e.down);
            break;
        case EventKind::GamepadAxis:
            gamepads_.SetAxis(e.code, static_cast<GamepadAxis>(e.part), e.value);
            break;
    }
}

// Skips touches that are over but still listed for this frame. The pointer leads into touches_ and
// does not outlive a change to that list.
Touch* InputState::FindTouch(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            return &t;
        }
    }
    return nullptr;
}

bool InputState::WaitsForNextFrame(int fingerId) const {
    for (const Event& e : deferred_) {
        if (e.kind == EventKind::Touch && e.code == fingerId) {
            return true;
        }
    }
    return false;
}

// Lets TouchEvent hold back a new touch, so a finger id never has two entries in touches_ at once.
bool InputState::EndedThisFrame(int fingerId) const {
    for (const Touch& t : touches_) {
        if (t.fingerId == fingerId && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) {
            return true;
        }
    }
    return false;
}

// Down, up, down, up in a single frame shows as Began in frame 1, Ended in frame 2, Began in frame
// 3 and Ended in frame 4, because each replay defers what it cannot show yet.
void InputState::TouchEvent(int fingerId, TouchPhase phase, glm::vec2 position) {
    // Once one of a finger's events waits for the next frame the later ones wait behind it, so
    // a double tap within one frame still shows as two taps, one after the other.
    if (WaitsForNextFrame(fingerId)) {
        deferred_.push_back({EventKind::Touch, fingerId, false, phase, position});
        return;
    }
    Touch* touch = FindTouch(fingerId);
    if (phase == TouchPhase::Began) {
        if (touch) {
            return;
        }
        if (EndedThisFrame(fingerId)) {  // the finger's last touch still shows its end
            deferred_.push_back({EventKind::Touch, fingerId, false, phase, position});
            return;
        }
        touches_.push_back({fingerId, position, glm::vec2(0.0f), TouchPhase::Began});
        return;
    }
    if (!touch) {
        return;  // a move or end of a finger we never saw go down
    }
    // Adds up all moves of the frame: x going 10, 14, 20 gives 4 + 6 = 10. An end deferred below
    // has its movement counted here already, so its replay adds nothing.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    if (touch->phase == TouchPhase::Began && (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)) {
        // A tap shorter than a frame still shows as down for one frame and up the next.
        deferred_.push_back({EventKind::Touch, fingerId, false, phase, position});
        return;
    }
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
        // A touch that went down this frame stays Began even if it moves, so its start is not
        // lost; the movement still shows in deltaPosition.
        if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
        }
    } else {
        touch->phase = phase;
    }
}

}  // namespace platform
