#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/content/EnumNames.h"

namespace platform {

class FieldReader;

// One shape of a drawn icon, in the icon's unit box (0..1, y up), with the colour the image's
// colour tints. Authored as {"shape": "circle", "center": [x, y], "radius": r, ...}; which
// fields a part takes depends on its shape.
struct IconPart {
    enum class Kind { Rect, Rounded, Circle, Arc, Line, Polygon };
    Kind kind = Kind::Rect;
    glm::vec2 a{0.0f};  // min, centre, line start
    glm::vec2 b{0.0f};  // max, line end
    float radius = 0.0f;
    float width = 0.0f;  // arc band or line width
    float from = 0.0f;   // arc start, degrees counter-clockwise from +x
    float to = 360.0f;
    std::vector<glm::vec2> points;  // polygon, convex, counter-clockwise
    glm::vec4 color{1.0f};
    // The part read without a problem; an icon with a bad part is left out.
    bool valid = false;

    void ReadContent(FieldReader& reader, const nlohmann::json& value, const std::string& pointer);
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::IconPart::Kind> {
    static constexpr std::array<std::string_view, 6> names{"rect", "rounded", "circle",
                                                           "arc",  "line",    "polygon"};
};
