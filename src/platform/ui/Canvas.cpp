/*
 * Fits a user interface to the screen and draws it into the frame's overlay list. While enabled,
 * the canvas is listed in the CanvasRegistry. SetScreen stores the size in pixels, and ScaleFactor
 * turns it into the one scale that the canvas rectangle and both point conversions share, so they
 * always agree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderFrame.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/UiRenderer.h"

namespace platform {

static const ComponentRegistration<Canvas> kRegistration("Canvas");

void Canvas::OnEnable() {
    Renderer::OnEnable();
    GetEngine().Global<CanvasRegistry>().Add(this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    GetEngine().Global<CanvasRegistry>().Remove(this);
}

void Canvas::Submit(RenderFrame& frame) {
    Engine& engine = GetEngine();
    DrawCanvas(*this, frame.ScreenPixels(), engine.Global<FontLibrary>(), engine.Global<IconLibrary>(),
               frame.List().overlay);
}

void Canvas::SetScreen(glm::vec2 pixels) {
    // At least one pixel each way, since a size of 0 would give a scale of 0 and a division by it
    // in Rect.
    screenPixels_ = glm::max(pixels, glm::vec2(1.0f));
}

float Canvas::ScaleFactor() const {
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    // Blending in log space keeps the scale symmetric: a screen twice as wide and half as
    // high as the reference gives 1 at a match of 0.5.
    const float widthScale = screenPixels_.x / reference.x;
    const float heightScale = screenPixels_.y / reference.y;
    // For a 1080x1920 screen and a 1920x1080 reference the scales are 0.5625 and about 1.78.
    // Expand takes 0.5625, a canvas of 1920 by about 3413 units; Shrink takes 1.78, about 607 by
    // 1080.
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(widthScale, heightScale);
        case ScreenMatchMode::Shrink:
            return std::max(widthScale, heightScale);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(widthScale);
    const float logHeight = std::log2(heightScale);
    // A 3840x1080 screen on the same reference has logs 1 and 0, so a match of 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

UiRect Canvas::Rect() const {
    return {glm::vec2(0.0f), screenPixels_ / ScaleFactor()};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
    return screen / ScaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    return canvasPoint * ScaleFactor();
}

}  // namespace platform
