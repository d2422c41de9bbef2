#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

// A flat coloured rectangle of `size` in its object's x-y plane, centred on the object.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(RenderQueue::Blended) {}

    Color color{1.0f};
    glm::vec2 size{1.0f, 1.0f};

    template <class V>
    void VisitFields(V& v) {
        v("color", color);
        v("size", size);
    }

    void Submit(RenderFrame& frame) override;
};

}  // namespace platform
