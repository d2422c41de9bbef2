#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

// Base of everything a canvas draws. Draw order is hierarchy order; a graphic with
// raycastTarget set catches pointers over its rectangle.
class Graphic : public Behaviour {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    template <class V>
    void VisitFields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    // The colour as drawn: multiplied by the alpha of every CanvasGroup above it.
    glm::vec4 EffectiveColor() const;
};

}  // namespace platform
