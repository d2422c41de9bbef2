#pragma once

#include <cstddef>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/render/DrawList.h"

// Shapes that the blended renderers build their unlit triangles from.
namespace platform::unlit {

inline void PushQuad(std::vector<UnlitVertex>& out, const UnlitVertex& a, const UnlitVertex& b,
                     const UnlitVertex& c, const UnlitVertex& d) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    out.push_back(a);
    out.push_back(c);
    out.push_back(d);
}

struct ColorWidth {
    Color color;
    float width;
};

// A band through `count` points (`point(i)`), turned toward the camera at `cameraPosition`;
// colour and width follow `at(i)`, a ColorWidth.
template <class Point, class At>
void PushStrip(std::vector<UnlitVertex>& out, Point point, std::size_t count, glm::vec3 cameraPosition,
               glm::vec2 solid, At at) {
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const glm::vec3 p0 = point(i), p1 = point(i + 1);
        const glm::vec3 along = p1 - p0;
        if (glm::dot(along, along) < 1e-12f) {
            continue;
        }
        glm::vec3 side = glm::cross(along, cameraPosition - p0);
        if (glm::dot(side, side) < 1e-12f) {
            continue;  // looking straight down the segment: nothing to see
        }
        side = glm::normalize(side);
        const ColorWidth c0 = at(i);
        const ColorWidth c1 = at(i + 1);
        PushQuad(out, {p0 - side * (c0.width * 0.5f), c0.color, solid},
                 {p1 - side * (c1.width * 0.5f), c1.color, solid},
                 {p1 + side * (c1.width * 0.5f), c1.color, solid},
                 {p0 + side * (c0.width * 0.5f), c0.color, solid});
    }
}

}  // namespace platform::unlit
