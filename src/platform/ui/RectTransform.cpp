/*
 * Works out where an element lies on its canvas. Resolve recurses up to the canvas, and ResolveIn
 * then applies each element's anchors and transform on the way back down; corners and hit tests
 * build on the result. Rectangles stay upright in layout space, while the matrix carries all scale
 * and rotation. Nothing is cached, so each Resolve walks the ancestors again.
 */
#include "platform/ui/RectTransform.h"

#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform {

static const ComponentRegistration<RectTransform> kRegistration("RectTransform");

namespace {

// A 2D affine map about `pivot`: scale, then rotation by `radians`.
glm::mat3 AboutPivot(glm::vec2 pivot, glm::vec2 scale, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    // Where scale and rotation alone would send the pivot; the translation below undoes that shift
    // so the pivot stays put. Pivot (10, 0) at scale 2 moves to (20, 0), so the translation is
    // (-10, 0).
    const glm::vec2 moved = glm::vec2(m[0]) * pivot.x + glm::vec2(m[1]) * pivot.y;
    m[2] = glm::vec3(pivot - moved, 1.0f);
    return m;
}

float RollRadians(const Transform& t) {
    const glm::quat q = t.LocalRotation();
    // Rotation about z only: the angle the x axis turns in the screen plane.
    const glm::vec3 x = q * glm::vec3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

}  // namespace

void RectTransform::Stretch(glm::vec2 marginMin, glm::vec2 marginMax) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    pivot = glm::vec2(0.5f);
    // Size is relative to the anchor span, here the whole parent, so margins count negative.
    // Margins of 10 left and 30 right in a 200 wide parent give a delta of -40 and a shift of -10:
    // the element runs from 10 to 170.
    sizeDelta = -(marginMin + marginMax);
    anchoredPosition = (marginMin - marginMax) * 0.5f;
}

UiRect RectTransform::RectIn(const UiRect& parent) const {
    const glm::vec2 lower = parent.min + anchorMin * parent.Size();
    const glm::vec2 upper = parent.min + anchorMax * parent.Size();
    const glm::vec2 size = (upper - lower) + sizeDelta;
    // The pivot fraction applies twice, to the anchor span here and to the element's own size
    // below.
    const glm::vec2 pivotAt = lower + (upper - lower) * pivot + anchoredPosition;
    const glm::vec2 min = pivotAt - pivot * size;
    return {min, min + size};
}

Canvas* RectTransform::FindCanvas() const {
    // Starts at the element itself and passes over objects without a RectTransform, where Resolve
    // would give up.
    for (const SceneObject* o = &GetSceneObject(); o; o = o->Parent()) {
        if (Canvas* canvas = o->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

std::optional<RectTransform::Layout> RectTransform::Resolve() const {
    const SceneObject& self = GetSceneObject();
    // A canvas on this object sets the space itself, so the anchors and transform here are not
    // applied.
    if (const Canvas* canvas = self.GetComponent<Canvas>()) {
        return Layout{canvas->Rect(), glm::mat3(1.0f)};
    }
    const SceneObject* parentObject = self.Parent();
    if (!parentObject) {
        return std::nullopt;
    }
    Layout parent;
    if (const RectTransform* parentRect = parentObject->GetComponent<RectTransform>()) {
        auto resolved = parentRect->Resolve();
        if (!resolved) {
            return std::nullopt;
        }
        parent = *resolved;
    } else if (const Canvas* canvas = parentObject->GetComponent<Canvas>()) {
        parent = Layout{canvas->Rect(), glm::mat3(1.0f)};
    } else {
        // The chain must be unbroken: a parent with neither a RectTransform nor a canvas ends it.
        return std::nullopt;
    }
    return ResolveIn(parent);
}

RectTransform::Layout RectTransform::ResolveIn(const Layout& parent) const {
    const UiRect rect = RectIn(parent.rect);
    const Transform& t = GetTransform();
    const glm::vec2 pivotAt = rect.min + pivot * rect.Size();
    const glm::vec3 scale = t.LocalScale();
    // The element's own map acts first and the parent's second, which is how children inherit
    // scale and rotation; swapping the factors would turn about the wrong point.
    return Layout{rect, parent.toCanvas * AboutPivot(pivotAt, glm::vec2(scale), RollRadians(t))};
}

std::optional<std::array<glm::vec2, 4>> RectTransform::CanvasCorners() const {
    const auto layout = Resolve();
    if (!layout) {
        return std::nullopt;
    }
    const UiRect& r = layout->rect;
    auto map = [&](glm::vec2 p) { return glm::vec2(layout->toCanvas * glm::vec3(p, 1.0f)); };
    return std::array<glm::vec2, 4>{map(r.min), map({r.min.x, r.max.y}), map(r.max), map({r.max.x, r.min.y})};
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 canvasPoint) const {
    const auto layout = Resolve();
    if (!layout) {
        return false;
    }
    const float det = glm::determinant(layout->toCanvas);
    if (std::abs(det) < 1e-12f) {
        return false;  // scaled to nothing
    }
    // Taking the point back into layout space lets a plain upright rectangle test serve rotated
    // and scaled elements.
    const glm::vec2 local(glm::inverse(layout->toCanvas) * glm::vec3(canvasPoint, 1.0f));
    return layout->rect.Contains(local);
}

}  // namespace platform
