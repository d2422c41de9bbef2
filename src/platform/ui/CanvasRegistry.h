#pragma once

#include <algorithm>
#include <vector>

namespace platform {

class Canvas;

// The switched-on canvases of an engine, in the order they were switched on, so drawing and
// hit testing the interface never walk the whole scene. Engine-scoped (Engine::Global).
struct CanvasRegistry {
    std::vector<Canvas*> canvases;

    void Add(Canvas* canvas) {
        if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) {
            canvases.push_back(canvas);
        }
    }
    void Remove(Canvas* canvas) { std::erase(canvases, canvas); }
};

}  // namespace platform
