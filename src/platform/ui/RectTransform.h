#pragma once

#include <array>
#include <optional>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Canvas;

// Where a user-interface element sits inside its parent's rectangle. The anchors are
// fractions of the parent rectangle; the pivot is a fraction of this one; anchoredPosition
// moves the pivot from the point the anchors give it, and sizeDelta is the size beyond the
// span of the anchors (the whole size when both anchors coincide). The object's Transform
// adds its local scale and z rotation about the pivot, inherited by the children.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    template <class V>
    void VisitFields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    struct Layout {
        UiRect rect;         // in the element's own layout space
        glm::mat3 toCanvas;  // from that space to canvas units
        bool operator==(const Layout&) const = default;
    };

    // Stretches to fill the parent rectangle with the given margins.
    void Stretch(glm::vec2 marginMin = glm::vec2(0.0f), glm::vec2 marginMax = glm::vec2(0.0f));

    // Resolves this element against its parents up to the nearest canvas; none when there is
    // no canvas above it.
    std::optional<Layout> Resolve() const;
    // This element's layout inside its parent's, when that is already known.
    Layout ResolveIn(const Layout& parent) const;
    // The four corners in canvas units: lower left, upper left, upper right, lower right.
    std::optional<std::array<glm::vec2, 4>> CanvasCorners() const;
    bool ContainsCanvasPoint(glm::vec2 canvasPoint) const;
    // The canvas this element lays out in.
    Canvas* FindCanvas() const;

    // The rectangle this element takes inside a parent rectangle, before scale and rotation.
    UiRect RectIn(const UiRect& parent) const;
};

}  // namespace platform
