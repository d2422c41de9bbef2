/*
 * Forwards the input queries of game code to the InputState of the current engine, looked up
 * afresh on each call. No state is kept here.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"

namespace platform::Input {
namespace {
InputState& State() {
    return Engine::Current().Global<InputState>();
}
}  // namespace

bool GetMouseButton(int button) {
    return State().GetMouseButton(button);
}
bool GetMouseButtonDown(int button) {
    return State().GetMouseButtonDown(button);
}
bool GetMouseButtonUp(int button) {
    return State().GetMouseButtonUp(button);
}
glm::vec2 MousePosition() {
    return State().MousePosition();
}
bool GetKey(Key key) {
    return State().GetKey(key);
}
bool GetKeyDown(Key key) {
    return State().GetKeyDown(key);
}
bool GetKeyUp(Key key) {
    return State().GetKeyUp(key);
}
int TouchCount() {
    return State().TouchCount();
}
// Throws std::out_of_range unless index is from 0 to TouchCount() - 1. Copy the touch to keep it
// beyond this frame.
const Touch& GetTouch(int index) {
    return State().GetTouch(index);
}
bool IsMobile() {
    return State().IsMobile();
}

}  // namespace platform::Input
