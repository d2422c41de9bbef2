#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

class UiPainter;

// Base of everything a canvas draws: each kind says in Draw how it looks, so a new kind of
// graphic needs nothing else. Draw order is hierarchy order; a graphic with raycastTarget set
// catches pointers over its rectangle.
class Graphic : public Behaviour {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    template <class V>
    void VisitFields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    // Adds this graphic, at the painter's layout, in `color`: its own colour as tinted by a
    // button and faded by the canvas groups above it.
    virtual void Draw(UiPainter& painter, glm::vec4 color) const = 0;

    // The colour as drawn: multiplied by the alpha of every CanvasGroup above it.
    glm::vec4 EffectiveColor() const;
};

}  // namespace platform
