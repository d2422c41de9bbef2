#pragma once

#include <string>

#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A text label of a user interface, laid out in its rectangle.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32.0f;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::string font = "default";  // a name from the font library

    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("text", text);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("wrap", wrap);
        v("lineSpacing", lineSpacing);
        v("font", font);
    }

    void Draw(UiPainter& painter, glm::vec4 color) const override;
};

}  // namespace platform
