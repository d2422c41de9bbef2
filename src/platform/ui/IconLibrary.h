#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/UiShapes.h"

namespace platform {

// Icons drawn from shape recipes in a content file: each icon is a list of parts (rect,
// rounded, circle, arc, line, polygon) in a unit box (0..1, y up), each with an optional
// colour that the image's colour tints. Icons scale to any size without blurring.
class IconLibrary {
public:
    struct Part {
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
    };

    // Loads {"icons": {"name": [part, ...]}}. Every problem is logged as
    // `file: /json/pointer: what is wrong`; icons with a problem are left out, the rest load.
    // Returns the number of problems.
    int Load(const std::filesystem::path& file);

    bool Has(const std::string& name) const { return icons_.contains(name); }
    std::vector<std::string> Names() const;
    // The icon fitted into `box`, tinted; empty for an unknown name.
    Shape Build(const std::string& name, const UiRect& box, glm::vec4 tint) const;

private:
    std::map<std::string, std::vector<Part>> icons_;
};

}  // namespace platform
