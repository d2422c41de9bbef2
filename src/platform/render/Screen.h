#pragma once

namespace platform {

// Size of the drawing surface in pixels (the drawable size, so high-DPI screens count real
// pixels) and how many pixels make one point of the window. Screen positions are pixels with
// the origin at the bottom left and y up. The back-end keeps it current; headless keeps the
// size it was given.
struct ScreenState {
    int width = 1280;
    int height = 720;
    float pixelsPerPoint = 1.0f;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Width over height; 1 for an empty surface so that nothing divides by zero.
    float Aspect() const { return IsEmpty() ? 1.0f : static_cast<float>(width) / static_cast<float>(height); }
};

// The current engine's screen, for game code.
namespace Screen {
int Width();
int Height();
}  // namespace Screen

}  // namespace platform
