#pragma once

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

class Transform;

// Draws a band of one unlit colour around the silhouette of the meshes of its object and of
// its active children, over whatever stands in front of them, so a highlighted thing reads at
// any distance. Shown while switched on (SetEnabled), like any renderer.
class Outline : public Renderer {
public:
    Outline() : Renderer(RenderQueue::Opaque) {}

    Color color{1.0f, 0.85f, 0.2f, 1.0f};
    // Thickness in pixels on a screen 720 pixels high; it keeps to that share of the screen
    // at any size and any distance.
    float width = 3.0f;

    template <class V>
    void VisitFields(V& v) {
        v("color", color);
        v("width", width);
    }

    void Submit(RenderFrame& frame) override;

private:
    void SubmitMeshes(const Transform& node, RenderFrame& frame) const;
};

}  // namespace platform
