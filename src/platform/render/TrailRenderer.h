#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

// A streak behind a moving object: it drops a point each time the object has moved
// `minVertexDistance`, and each point fades away `time` seconds (scaled) after it was dropped.
// The band runs from the object (start colour and width) to the oldest point (end ones).
class TrailRenderer : public Renderer {
public:
    TrailRenderer() : Renderer(RenderQueue::Blended) {}

    struct Point {
        glm::vec3 position{0.0f};
        float age = 0.0f;
    };

    float time = 0.5f;
    float minVertexDistance = 0.1f;
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    // While off, no points are dropped; the ones there fade as usual.
    bool emitting = true;

    template <class V>
    void VisitFields(V& v) {
        v("time", time);
        v("minVertexDistance", minVertexDistance);
        v("startColor", startColor);
        v("endColor", endColor);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("emitting", emitting);
    }

    // Removes every point, so a moved object draws no streak from where it was.
    void Clear();
    // Newest first.
    const std::vector<Point>& Points() const { return points_; }

    void Submit(RenderFrame& frame) override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    // A trail holds a few dozen points: one array, newest first, whose storage outlives the
    // trail's clears, so a pooled shell's trail allocates nothing once it has flown.
    std::vector<Point> points_;
};

}  // namespace platform
