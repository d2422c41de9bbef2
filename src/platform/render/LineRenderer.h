#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

// A strip through a list of points, drawn as a flat band turned toward the camera, its colour
// and width blending from the first point to the last. Points are in the object's own space
// unless `useWorldSpace` is set.
class LineRenderer : public Renderer {
public:
    LineRenderer() : Renderer(RenderQueue::Blended) {}

    std::vector<glm::vec3> positions;
    bool useWorldSpace = false;
    Color startColor{1.0f};
    Color endColor{1.0f};
    float startWidth = 0.1f;
    float endWidth = 0.1f;

    template <class V>
    void VisitFields(V& v) {
        v("positions", positions);
        v("useWorldSpace", useWorldSpace);
        v("startColor", startColor);
        v("endColor", endColor);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
    }

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int index, glm::vec3 position);
    // The points in world space.
    std::vector<glm::vec3> WorldPositions() const;

    void Submit(RenderFrame& frame) override;
};

}  // namespace platform
