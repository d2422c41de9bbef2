#pragma once

#include "platform/render/Color.h"

namespace platform {

// Scene-wide look: the ambient light and the fog that fades distant things into the sky.
// Engine-scoped (Engine::Global), set by the scene.
struct RenderSettings {
    Color ambientColor{0.45f, 0.47f, 0.52f, 1.0f};
    bool fog = true;
    Color fogColor{0.66f, 0.78f, 0.90f, 1.0f};
    float fogStart = 40.0f;
    float fogEnd = 220.0f;
};

}  // namespace platform
