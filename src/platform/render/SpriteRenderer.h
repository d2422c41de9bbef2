#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace platform {

// A flat coloured rectangle of `size` in its object's x-y plane, centred on the object.
class SpriteRenderer : public Behaviour {
public:
    Color color{1.0f};
    glm::vec2 size{1.0f, 1.0f};

    template <class V>
    void VisitFields(V& v) {
        v("color", color);
        v("size", size);
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
