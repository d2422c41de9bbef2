/*
 * Draws canvases one after another into a single list, so a higher sorting order lands later and
 * on top. Each canvas is walked depth first, parent before children, and an Inherited value
 * carries layout, alpha and the parent's button down the walk. One painter serves the whole walk
 * and is given the element's layout before each Draw.
 */
#include "platform/ui/UiRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace platform {

namespace {

// The tint of a button whose target is this graphic, on its object or the parent's.
glm::vec4 TintFor(const Graphic& graphic, const SceneObject& object, const Button* parentButton) {
    if (const Button* button = object.GetComponent<Button>();
        button && button->targetGraphic.Get() == &graphic) {
        return button->Tint();
    }
    if (parentButton && parentButton->targetGraphic.Get() == &graphic) {
        return parentButton->Tint();
    }
    return glm::vec4(1.0f);
}

// What a parent hands down to its children while drawing, so no element looks up its parents.
struct Inherited {
    RectTransform::Layout layout;
    float alpha = 1.0f;
    const Button* button = nullptr;
};

void DrawObject(const SceneObject& object, const Inherited& parent, bool isCanvasRoot, UiPainter& painter) {
    Inherited here = parent;
    // Replaced even when this object has no button, so a button can tint graphics on its own
    // object and its direct children, but not deeper ones.
    here.button = object.GetComponent<Button>();
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsActiveAndEnabled()) {
            // Groups multiply down the tree: 0.5 inside 0.5 leaves 0.25.
            here.alpha *= group->Alpha();
        }
    }
    // The canvas root takes the layout handed in by DrawCanvas, so a RectTransform on it is not
    // resolved again.
    const RectTransform* rect = isCanvasRoot ? nullptr : object.GetComponent<RectTransform>();
    const bool laidOut = isCanvasRoot || rect;
    if (rect) {
        here.layout = rect->ResolveIn(parent.layout);
    }
    if (laidOut && here.alpha > 0.0f) {
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) {
                continue;
            }
            glm::vec4 color = graphic->color * TintFor(*graphic, object, parent.button);
            color.w *= here.alpha;
            if (color.w <= 0.0f) {
                continue;
            }
            painter.SetLayout(here.layout);
            graphic->Draw(painter, color);
        }
    }
    if (!laidOut) {
        return;  // outside the layout: nothing below it has a place on the canvas
    }
    for (const Transform* child : object.GetTransform().Children()) {
        const SceneObject& o = child->GetSceneObject();
        // A nested canvas is skipped with everything below it; drawing it here too would show it
        // twice.
        if (o.ActiveInHierarchy() && !o.GetComponent<Canvas>()) {
            DrawObject(o, here, false, painter);
        }
    }
}

}  // namespace

void DrawCanvas(Canvas& canvas, glm::vec2 screenPixels, FontLibrary& fonts, const IconLibrary& icons,
                ScreenDrawList& out) {
    // The screen size goes in first because the scale and rectangle read below depend on it.
    canvas.SetScreen(screenPixels);
    UiPainter painter(fonts, icons, out, canvas.ScaleFactor());
    Inherited root;
    root.layout = {canvas.Rect(), glm::mat3(1.0f)};
    DrawObject(canvas.GetSceneObject(), root, true, painter);
}

void BuildUiDrawList(Engine& engine, glm::vec2 screenPixels, FontLibrary& fonts, const IconLibrary& icons,
                     ScreenDrawList& out) {
    out.Clear();
    // Sorting a copy leaves the registry's own order alone, and the stable sort keeps that order
    // between canvases with equal sortingOrder.
    std::vector<Canvas*> canvases = engine.Global<CanvasRegistry>().canvases;
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        DrawCanvas(*canvas, screenPixels, fonts, icons, out);
    }
}

}  // namespace platform
