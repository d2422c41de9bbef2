#pragma once

#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/UiRect.h"

namespace platform {

// A shape as convex pieces, each counter-clockwise, with its colour. Every shape the user
// interface draws is made of these, so filling a part of one is clipping convex polygons.
struct ConvexPiece {
    std::vector<glm::vec2> points;
    glm::vec4 color{1.0f};
};
using Shape = std::vector<ConvexPiece>;

namespace UiShapes {

Shape Rect(const UiRect& rect, glm::vec4 color);
// Corners rounded with `radius` (limited to half the shorter side).
Shape RoundedRect(const UiRect& rect, float radius, glm::vec4 color);
Shape Ellipse(const UiRect& rect, glm::vec4 color);
// A band between two radii from `fromDegrees` to `toDegrees` (counter-clockwise from +x).
Shape Arc(glm::vec2 center, float innerRadius, float outerRadius, float fromDegrees, float toDegrees,
          glm::vec4 color);
// A straight stroke of the given width with square ends.
Shape Line(glm::vec2 from, glm::vec2 to, float width, glm::vec4 color);

// Keeps the part of each piece on the left of the directed line a -> b.
Shape ClipHalfPlane(const Shape& shape, glm::vec2 a, glm::vec2 b);
// Keeps `amount` (0..1) of the shape inside `rect`: horizontal from the left (origin 0) or
// right (1), vertical from the bottom (0) or top (1).
Shape FillLinear(const Shape& shape, const UiRect& rect, float amount, bool vertical, int origin);
// Keeps the wedge of `amount` turns about the rect's centre, from the top, clockwise (origin
// 0) or counter-clockwise (1).
Shape FillRadial(const Shape& shape, const UiRect& rect, float amount, int origin);

// Maps every point through a 2D affine matrix, then scales (canvas units to pixels).
void Transform(Shape& shape, const glm::mat3& toCanvas, float scale);

}  // namespace UiShapes

}  // namespace platform
