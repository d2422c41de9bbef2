#pragma once

#include <glm/vec2.hpp>

namespace platform {

class Canvas;
class Engine;
class FontLibrary;
class IconLibrary;
class ScreenDrawList;

// Turns one canvas into triangles for a frame, at the screen's pixel size: its graphics in
// hierarchy order, each drawn by its own Draw. Canvases nested in it draw on their own.
void DrawCanvas(Canvas& canvas, glm::vec2 screenPixels, FontLibrary& fonts, const IconLibrary& icons,
                ScreenDrawList& out);

// Every switched-on canvas of the engine, in sorting order, into a cleared `out`.
void BuildUiDrawList(Engine& engine, glm::vec2 screenPixels, FontLibrary& fonts, const IconLibrary& icons,
                     ScreenDrawList& out);

}  // namespace platform
