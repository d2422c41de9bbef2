#pragma once

#include <glm/vec2.hpp>

namespace platform {

class Engine;
class Graphic;

// Finds the top-most graphic under a screen point (pixels from the lower left) over every canvas: the
// highest sorting order first, then the last drawn. Graphics that are off, not raycast
// targets, or below a CanvasGroup that does not block raycasts are passed over.
Graphic* TopmostGraphicAt(Engine& engine, glm::vec2 screenPixels);

}  // namespace platform
