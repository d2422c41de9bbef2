#pragma once

#include <glm/vec2.hpp>

namespace platform {

class Engine;
class Graphic;

// Finds the top-most graphic under a screen point (pixels from the lower left) over every canvas: the
// highest sorting order first, then the last drawn. Graphics that are off, not raycast
// targets, or below a CanvasGroup that does not block raycasts are passed over.
// `screenSize` is the drawable's size in pixels, which the canvases scale to.
Graphic* TopmostGraphicAt(Engine& engine, glm::vec2 screenPixels, glm::vec2 screenSize);

}  // namespace platform
