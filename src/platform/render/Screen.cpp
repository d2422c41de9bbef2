/*
 * Reads the current engine's ScreenState on every call, so a resize shows at once.
 */
#include "platform/render/Screen.h"

#include "platform/core/Engine.h"

namespace platform::Screen {

int Width() {
    return Engine::Current().Global<ScreenState>().width;
}
int Height() {
    return Engine::Current().Global<ScreenState>().height;
}

}  // namespace platform::Screen
