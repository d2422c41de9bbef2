#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/ScreenDrawList.h"

namespace platform {

class GlyphAtlas;

// One primitive to draw with a lit or blended material.
struct MeshDraw {
    PrimitiveType primitive = PrimitiveType::Box;
    ShaderKind shader = ShaderKind::Lit;
    glm::mat4 model{1.0f};
    Color color{1.0f};        // "_Color", or "_TopColor" for the vertical blend
    Color secondColor{1.0f};  // "_BottomColor" for the vertical blend, "_StripeColor" for stripes
    glm::vec4 texture{1.0f, 1.0f, 0.0f, 0.0f};  // "_MainTex" scale (x, y) and offset (z, w)
};

// One primitive of an outlined object: its silhouette, grown by `width` (pixels on a screen
// 720 high), is drawn in `color` where no outlined mesh covers the screen.
struct OutlineDraw {
    PrimitiveType primitive = PrimitiveType::Box;
    glm::mat4 model{1.0f};
    Color color{1.0f};
    float width = 0.0f;
};

// A corner of an unlit, alpha-blended triangle in world space. `uv` reads the font atlas; the
// atlas keeps a solid texel at (0, 0) for shapes that are not text.
struct UnlitVertex {
    glm::vec3 position{0.0f};
    Color color{1.0f};
    glm::vec2 uv{0.0f};
};

// Everything one frame draws, in the form a render device takes: the camera, the light and
// fog, the opaque meshes, the outlines and the unlit triangles (lines, trails, particles,
// text, sprites).
struct DrawList {
    int viewportWidth = 0;
    int viewportHeight = 0;
    bool hasCamera = false;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};

    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
    Color lightColor{0.0f};
    Color ambientColor{1.0f};
    bool fog = false;
    Color fogColor{1.0f};
    float fogStart = 0.0f;
    float fogEnd = 1.0f;

    std::vector<MeshDraw> meshes;
    std::vector<OutlineDraw> outlines;
    std::vector<UnlitVertex> unlit;  // three per triangle
    const GlyphAtlas* font = nullptr;
    // Drawn over everything in screen pixels: the user interface.
    ScreenDrawList overlay;

    void Clear() {
        meshes.clear();
        outlines.clear();
        unlit.clear();
        overlay.Clear();
        hasCamera = false;
    }
};

}  // namespace platform
