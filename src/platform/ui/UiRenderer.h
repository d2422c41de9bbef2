#pragma once

#include <glm/vec2.hpp>

namespace platform {

class Engine;
class FontLibrary;
class IconLibrary;
class UiDrawList;

// Turns every canvas of the engine into triangles for one frame: canvases in sorting order,
// and within one canvas its graphics in hierarchy order, each at the screen's pixel size.
void BuildUiDrawList(Engine& engine, glm::vec2 screenPixels, FontLibrary& fonts, const IconLibrary& icons,
                     UiDrawList& out);

}  // namespace platform
