/*
 * Builds UI shapes as lists of convex counter-clockwise polygons and cuts them for partial fills.
 * The builders approximate curves with short straight segments, while both fills reduce to
 * ClipHalfPlane, which clips piece by piece and keeps the winding. Coordinates stay in the
 * caller's space until Transform maps them to pixels. The functions share no state, but clipping
 * relies on its input being convex.
 */
#include "platform/ui/UiShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace platform::UiShapes {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A quarter turn at radius 10 has an arc of about 15.7, so it gets 8 segments; tiny arcs still get
// 4 and huge ones stop at 96.
int SegmentsFor(float radius, float radians) {
    // About one segment per 2 units of arc, within reason: smooth at the sizes buttons use.
    return std::clamp(static_cast<int>(std::ceil(radius * radians / 2.0f)), 4, 96);
}

// Positive when b points counter-clockwise from a, which the clipping below reads as lying to the
// left.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Walks the edges p to q once, emitting p when it is on the left of the line or on it, then the
// crossing point if the edge changes sides. Emitting in walking order keeps the result
// counter-clockwise.
std::vector<glm::vec2> ClipPolygon(const std::vector<glm::vec2>& points, glm::vec2 a, glm::vec2 b) {
    std::vector<glm::vec2> out;
    const glm::vec2 d = b - a;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 p = points[i];
        const glm::vec2 q = points[(i + 1) % n];
        const float sp = Cross(d, p - a);
        const float sq = Cross(d, q - a);
        if (sp >= 0.0f) {
            out.push_back(p);
        }
        if ((sp >= 0.0f) != (sq >= 0.0f)) {
            // sp and sq are distances from the line scaled by the same factor, so their ratio
            // places the crossing: sp = 3 and sq = -1 gives 0.75 of the way to q. The signs differ
            // here, so the divisor cannot be zero.
            out.push_back(p + (q - p) * (sp / (sp - sq)));
        }
    }
    // Fewer than three points enclose no area; the empty result tells ClipHalfPlane to drop the
    // piece.
    return out.size() >= 3 ? out : std::vector<glm::vec2>{};
}

}  // namespace

Shape Rect(const UiRect& r, glm::vec4 color) {
    return {{{r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}, color}};
}

Shape RoundedRect(const UiRect& r, float radius, glm::vec4 color) {
    const glm::vec2 size = r.Size();
    // A radius of 30 on a 100 by 40 rectangle becomes 20, which turns the short sides into half
    // circles.
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    if (radius <= 0.5f) {
        return Rect(r, color);
    }
    const int segments = SegmentsFor(radius, kPi / 2.0f);
    const glm::vec2 centers[4] = {{r.max.x - radius, r.min.y + radius},
                                  {r.max.x - radius, r.max.y - radius},
                                  {r.min.x + radius, r.max.y - radius},
                                  {r.min.x + radius, r.min.y + radius}};
    // Corners run lower right, upper right, upper left, lower left, each starting where the
    // previous one ended, so the outline stays counter-clockwise.
    const float starts[4] = {-kPi / 2.0f, 0.0f, kPi / 2.0f, kPi};
    ConvexPiece piece{{}, color};
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each corner are included; the straight sides are the edges joining one
        // corner's last point to the next one's first.
        for (int s = 0; s <= segments; ++s) {
            const float a =
                starts[corner] + (kPi / 2.0f) * static_cast<float>(s) / static_cast<float>(segments);
            piece.points.push_back(centers[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    return {piece};
}

Shape Ellipse(const UiRect& r, glm::vec4 color) {
    const glm::vec2 c = r.Center();
    const glm::vec2 radii = r.Size() * 0.5f;
    const int segments = SegmentsFor(std::max(radii.x, radii.y), 2.0f * kPi);
    ConvexPiece piece{{}, color};
    // Stops before a full turn, since that point would repeat the first one.
    for (int s = 0; s < segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        piece.points.push_back(c + radii * glm::vec2(std::cos(a), std::sin(a)));
    }
    return {piece};
}

Shape Arc(glm::vec2 center, float innerRadius, float outerRadius, float fromDegrees, float toDegrees,
          glm::vec4 color) {
    if (toDegrees < fromDegrees) {
        std::swap(fromDegrees, toDegrees);
    }
    const float from = glm::radians(fromDegrees);
    // More than a full turn would overlap itself and show twice with a translucent colour, so 0 to
    // 450 degrees draws just 0 to 360.
    const float span = glm::radians(std::min(toDegrees - fromDegrees, 360.0f));
    const int segments = SegmentsFor(outerRadius, span);
    Shape shape;
    for (int s = 0; s < segments; ++s) {
        const float a0 = from + span * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = from + span * static_cast<float>(s + 1) / static_cast<float>(segments);
        const glm::vec2 d0(std::cos(a0), std::sin(a0));
        const glm::vec2 d1(std::cos(a1), std::sin(a1));
        // A curved band is not convex as a whole, so each step becomes its own quad, ordered
        // inner, outer, outer, inner to wind counter-clockwise.
        shape.push_back({{center + d0 * innerRadius, center + d0 * outerRadius, center + d1 * outerRadius,
                          center + d1 * innerRadius},
                         color});
    }
    return shape;
}

Shape Line(glm::vec2 from, glm::vec2 to, float width, glm::vec4 color) {
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    if (length <= 0.0f) {
        return {};
    }
    // n points left of the stroke and is half the width long, so starting at from - n gives
    // counter-clockwise corners. The zero-length return above keeps this division valid.
    const glm::vec2 n = glm::vec2(-d.y, d.x) / length * (width * 0.5f);
    return {{{from - n, to - n, to + n, from + n}, color}};
}

Shape ClipHalfPlane(const Shape& shape, glm::vec2 a, glm::vec2 b) {
    Shape out;
    for (const ConvexPiece& piece : shape) {
        auto clipped = ClipPolygon(piece.points, a, b);
        if (!clipped.empty()) {
            out.push_back({std::move(clipped), piece.color});
        }
    }
    return out;
}

Shape FillLinear(const Shape& shape, const UiRect& r, float amount, bool vertical, int origin) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount >= 1.0f) {
        return shape;
    }
    if (amount <= 0.0f) {
        return {};
    }
    if (!vertical) {
        // For a rectangle from 0 to 200 and amount 0.25, origin 0 cuts at x = 50 and keeps the
        // left, while the other origin cuts at 150 and keeps the right.
        const float x = origin == 0 ? r.min.x + r.Size().x * amount : r.max.x - r.Size().x * amount;
        // Walking up the cut keeps what lies to its left (the part filled from the left).
        return origin == 0 ? ClipHalfPlane(shape, {x, 0.0f}, {x, 1.0f})
                           : ClipHalfPlane(shape, {x, 1.0f}, {x, 0.0f});
    }
    const float y = origin == 0 ? r.min.y + r.Size().y * amount : r.max.y - r.Size().y * amount;
    // A cut running toward -x has the lower part on its left; reversing it keeps the upper part.
    return origin == 0 ? ClipHalfPlane(shape, {1.0f, y}, {0.0f, y})
                       : ClipHalfPlane(shape, {0.0f, y}, {1.0f, y});
}

Shape FillRadial(const Shape& shape, const UiRect& r, float amount, int origin) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount >= 1.0f) {
        return shape;
    }
    if (amount <= 0.0f) {
        return {};
    }
    // The wedge is cut into quarter turns at most, each convex: keep what lies between its two
    // bounding rays, and gather the quarters.
    const glm::vec2 c = r.Center();
    const float direction = origin == 0 ? -1.0f : 1.0f;  // clockwise from the top, or counter
    const float total = amount * 2.0f * kPi;
    Shape out;
    // An amount of 0.6 is 216 degrees, cut as 90, 90 and 36. The small tolerance stops rounding
    // from adding an empty last wedge.
    for (float start = 0.0f; start < total - 1e-6f; start += kPi / 2.0f) {
        const float end = std::min(start + kPi / 2.0f, total);
        const float a0 = kPi / 2.0f + direction * start;
        const float a1 = kPi / 2.0f + direction * end;
        const glm::vec2 d0(std::cos(a0), std::sin(a0));
        const glm::vec2 d1(std::cos(a1), std::sin(a1));
        // Counter-clockwise order of the two rays decides which side of each to keep.
        const glm::vec2 first = direction > 0.0f ? d0 : d1;
        const glm::vec2 second = direction > 0.0f ? d1 : d0;
        Shape quarter = ClipHalfPlane(shape, c, c + first);
        // The second ray is walked back toward the centre, so its left side is the one facing the
        // first ray; the two cuts together leave the wedge.
        quarter = ClipHalfPlane(quarter, c + second, c);
        out.insert(out.end(), quarter.begin(), quarter.end());
    }
    return out;
}

void Transform(Shape& shape, const glm::mat3& toCanvas, float scale) {
    for (ConvexPiece& piece : shape) {
        for (glm::vec2& p : piece.points) {
            // The third coordinate of 1 lets the matrix's translation apply, and scaling
            // afterwards scales that offset too.
            p = glm::vec2(toCanvas * glm::vec3(p, 1.0f)) * scale;
        }
    }
}

}  // namespace platform::UiShapes
