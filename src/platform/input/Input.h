#pragma once

#include <glm/vec2.hpp>

#include "platform/input/InputState.h"

namespace platform {

// The current engine's input, for game code (see InputState).
namespace Input {
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
glm::vec2 MousePosition();
bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
int TouchCount();
const Touch& GetTouch(int index);
bool IsMobile();
}  // namespace Input

}  // namespace platform
