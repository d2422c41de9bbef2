/*
 * Reads one icon part from JSON and decides whether it can be drawn. The shape is read first, as
 * it settles which other fields are required and where they are stored; values are checked only
 * once all fields have read without error. Problems go to the reader with the path of the
 * offending field.
 */
#include "platform/ui/IconPart.h"

#include <algorithm>
#include <initializer_list>

#include "platform/content/FieldReader.h"

namespace platform {

namespace {

// Shapes are filled as fans, so a polygon must be convex; either winding is accepted.
bool MakeConvexCounterClockwise(std::vector<glm::vec2>& points) {
    const std::size_t n = points.size();
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // The shoelace sum, twice the signed area, is positive for counter-clockwise points:
        // (0,0), (1,0), (1,1) give 0 + 1 + 0 = 1.
        area += points[i].x * points[(i + 1) % n].y - points[(i + 1) % n].x * points[i].y;
    }
    if (area < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = points[(i + 1) % n] - points[i];
        const glm::vec2 b = points[(i + 2) % n] - points[(i + 1) % n];
        // A negative cross product is a right turn, which a convex counter-clockwise outline can't
        // have. The tolerance lets collinear points and rounding errors through.
        if (a.x * b.y - a.y * b.x < -1e-6f) {
            return false;
        }
    }
    // A zero sum, as from points all on one line, leaves nothing to fill.
    return area != 0.0f;
}

}  // namespace

void IconPart::ReadContent(FieldReader& reader, const nlohmann::json& value, const std::string& pointer) {
    // The reader may already hold errors from elsewhere, so this part is judged by whether the
    // count grows.
    const std::size_t before = reader.ErrorCount();
    if (!value.is_object()) {
        reader.AddError(pointer, std::string("expected an object, found ") + value.type_name());
        return;
    }
    const auto shape = value.find("shape");
    if (shape == value.end()) {
        reader.AddError(JsonPointerAppend(pointer, "shape"),
                        "missing (rect, rounded, circle, arc, line or polygon)");
        return;
    }
    reader.ReadValue(*shape, JsonPointerAppend(pointer, "shape"), kind);
    // Without a readable shape, going on could demand the fields of the wrong kind.
    if (reader.ErrorCount() != before) {
        return;
    }
    // Reports each missing key instead of stopping at the first, so an author sees them all at
    // once.
    auto require = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (!value.contains(key)) {
                reader.AddError(JsonPointerAppend(pointer, key), "missing");
            }
        }
    };
    std::vector<float> rgba;
    reader.ReadFields(value, pointer, {"shape"}, [&] {
        switch (kind) {
            case Kind::Rect:
            case Kind::Rounded:
                require({"min", "max"});
                // The radius used when none is given; a plain rect accepts the field too, but is
                // drawn without it.
                radius = 0.1f;
                reader("min", a);
                reader("max", b);
                reader("radius", radius);
                break;
            case Kind::Circle:
                require({"center", "radius"});
                reader("center", a);
                reader("radius", radius);
                break;
            case Kind::Arc:
                require({"center", "radius", "width"});
                reader("center", a);
                reader("radius", radius);
                reader("width", width);
                reader("from", from);
                reader("to", to);
                break;
            case Kind::Line:
                require({"from", "to", "width"});
                // A line's "from" and "to" are points, whereas an arc uses the same keys for
                // angles.
                reader("from", a);
                reader("to", b);
                reader("width", width);
                break;
            case Kind::Polygon:
                require({"points"});
                reader("points", points);
                break;
        }
        reader("color", rgba);
    });
    // Stops here so that a missing "points", say, isn't also reported as too few points.
    if (reader.ErrorCount() != before) {
        return;
    }
    if (kind == Kind::Polygon && points.size() < 3) {
        reader.AddError(JsonPointerAppend(pointer, "points"), "expected at least 3 points");
    } else if (kind == Kind::Polygon && !MakeConvexCounterClockwise(points)) {
        reader.AddError(JsonPointerAppend(pointer, "points"),
                        "the polygon is not convex (split it into convex parts)");
    }
    if (value.contains("color")) {
        if (rgba.size() != 3 && rgba.size() != 4) {
            reader.AddError(JsonPointerAppend(pointer, "color"), "expected [r, g, b] or [r, g, b, a]");
        }
        // Three numbers leave alpha at its default of 1. The limit of 4 keeps an overlong list,
        // already reported, from writing past the colour.
        for (std::size_t i = 0; i < rgba.size() && i < 4; ++i) {
            color[static_cast<int>(i)] = rgba[i];
        }
    }
    valid = reader.ErrorCount() == before;
}

}  // namespace platform
