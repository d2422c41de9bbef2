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
};

}  // namespace platform
