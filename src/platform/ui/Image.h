#pragma once

#include <string>

#include "platform/content/EnumNames.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A filled shape of a user interface: a plain or rounded rectangle, a circle, or one of the
// procedurally drawn icons, optionally filled only in part (health and cooldown bars).
class Image : public Graphic {
public:
    enum class Shape { Plain, Rounded, Circle, Icon };
    enum class FillMethod { Horizontal, Vertical, Radial };
    // Horizontal fills grow from the left (0) or right (1), vertical ones from the bottom (0)
    // or top (1), radial ones clockwise from the top (0) or counter-clockwise (1).
    Shape shape = Shape::Plain;
    float cornerRadius = 12.0f;  // canvas units, for Rounded
    std::string icon;            // name of a drawn icon, for Icon
    bool filled = false;         // draw only `fillAmount` of the shape
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;

    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("shape", shape);
        v("cornerRadius", cornerRadius);
        v("icon", icon);
        v("filled", filled);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillAmount", fillAmount_);
    }

    void Draw(UiPainter& painter, glm::vec4 color) const override;

    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::Image::Shape> {
    static constexpr std::array<std::string_view, 4> names{"Plain", "Rounded", "Circle", "Icon"};
};
template <>
struct platform::EnumNames<platform::Image::FillMethod> {
    static constexpr std::array<std::string_view, 3> names{"Horizontal", "Vertical", "Radial"};
};
