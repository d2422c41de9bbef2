#pragma once

#include <glm/vec2.hpp>

#include "platform/content/EnumNames.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiRect.h"

namespace platform {

// The root of a screen-space user interface. Its children are laid out in canvas units:
// the screen is scaled from `referenceResolution` so that a layout authored for it keeps its
// proportions on any screen, matching the width (0), the height (1) or a blend between.
// Children draw in hierarchy order (later on top); canvases with a higher sortingOrder draw
// over those with a lower one. The render system draws it over the scene, as an overlay.
class Canvas : public Renderer {
public:
    Canvas() : Renderer(RenderQueue::Overlay) {}

    // How the screen is fitted to the reference: blend the width and height scales
    // (matchWidthOrHeight), Expand (the whole reference layout stays on screen, whatever the
    // aspect: the right mode for screens that may be tall or wide), or Shrink (the canvas
    // never exceeds the reference).
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    template <class V>
    void VisitFields(V& v) {
        v("referenceResolution", referenceResolution);
        v("screenMatchMode", screenMatchMode);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("sortingOrder", sortingOrder);
    }

    int SortingOrder() const override { return sortingOrder; }
    // Draws with the engine's fonts and icons.
    void Submit(RenderFrame& frame) override;
    void OnEnable() override;
    void OnDisable() override;

    // The drawable in physical pixels, kept current by the UI system. Scaling from pixels (not
    // window points) is what keeps the layout the same size on high-density screens.
    void SetScreen(glm::vec2 pixels);
    glm::vec2 ScreenPixels() const { return screenPixels_; }

    // Canvas units per screen pixel, inverted: pixels = canvas units x ScaleFactor.
    float ScaleFactor() const;
    // The whole canvas in canvas units, from (0, 0).
    UiRect Rect() const;
    // A screen position in pixels (origin at the lower left, y up, as the engine counts
    // screen positions) in canvas units, and back.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPixels) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

private:
    glm::vec2 screenPixels_{1920.0f, 1080.0f};
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::Canvas::ScreenMatchMode> {
    static constexpr std::array<std::string_view, 3> names{"MatchWidthOrHeight", "Expand", "Shrink"};
};
