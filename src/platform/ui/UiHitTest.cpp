/*
 * Finds the graphic under the pointer by searching in reverse drawing order, so the first match is
 * the topmost. Canvases are tried front to back, and within each the hierarchy is walked from the
 * last child to the root.
 */
#include "platform/ui/UiHitTest.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// Depth first in reverse draw order: later siblings, and children before their parent.
Graphic* Search(const SceneObject& object, glm::vec2 canvasPoint) {
    // An inactive object rules out its whole subtree.
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    const auto& children = object.GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const SceneObject& child = (*it)->GetSceneObject();
        if (child.GetComponent<Canvas>()) {
            continue;  // a nested canvas is searched on its own
        }
        // Children are tried before any test of this object's own rectangle, so one that sticks
        // out of its parent can still be hit.
        if (Graphic* hit = Search(child, canvasPoint)) {
            return hit;
        }
    }
    Graphic* graphic = object.GetComponent<Graphic>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!graphic || !rect || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) {
        return nullptr;
    }
    // Left until last because both calls climb the ancestors. Returning null lets the search go on
    // to whatever lies beneath.
    if (!ResolveCanvasGroups(object).blocksRaycasts || !rect->ContainsCanvasPoint(canvasPoint)) {
        return nullptr;
    }
    return graphic;
}

}  // namespace

Graphic* TopmostGraphicAt(Engine& engine, glm::vec2 screenPixels, glm::vec2 screenSize) {
    // A copy, because sorting the registry's own list would lose the order in which canvases were
    // switched on.
    std::vector<Canvas*> canvases = engine.Global<CanvasRegistry>().canvases;
    // Later canvases draw over earlier ones of the same sorting order.
    std::reverse(canvases.begin(), canvases.end());
    // Stability preserves the reversal among equals: A(0), B(1), C(0) reverse to C, B, A and sort
    // to B, C, A.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        canvas->SetScreen(screenSize);
        if (Graphic* hit = Search(canvas->GetSceneObject(), canvas->ScreenToCanvas(screenPixels))) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace platform
