/*
 * Draws an image in two steps: it builds the whole shape in the painter's current rectangle, then
 * adds it as it is or cut down to the fill amount. Because the cut works on finished geometry, any
 * shape, icons included, combines with any fill method.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiShapes.h"

namespace platform {

static const ComponentRegistration<Image> kRegistration("Image");

void Image::SetFillAmount(float amount) {
    // NaN becomes an empty fill, as clamp alone would let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(UiPainter& painter, glm::vec4 color) const {
    const UiRect& rect = painter.Layout().rect;
    // Qualified because the enum Image::Shape hides the geometry type of the same name.
    platform::Shape whole;
    switch (shape) {
        case Shape::Plain:
            whole = UiShapes::Rect(rect, color);
            break;
        case Shape::Rounded:
            whole = UiShapes::RoundedRect(rect, cornerRadius, color);
            break;
        case Shape::Circle:
            whole = UiShapes::Ellipse(rect, color);
            break;
        case Shape::Icon:
            // An unknown icon name yields an empty shape here.
            whole = painter.Icons().Build(icon, rect, color);
            break;
    }
    if (!filled) {
        painter.AddShape(std::move(whole));
        return;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal:
            painter.AddShape(UiShapes::FillLinear(whole, rect, fillAmount_, false, fillOrigin));
            return;
        case FillMethod::Vertical:
            painter.AddShape(UiShapes::FillLinear(whole, rect, fillAmount_, true, fillOrigin));
            return;
        case FillMethod::Radial:
            painter.AddShape(UiShapes::FillRadial(whole, rect, fillAmount_, fillOrigin));
            return;
    }
}

}  // namespace platform
