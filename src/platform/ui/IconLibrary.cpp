#include "platform/ui/IconLibrary.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Reads the fields of one part, reporting the first problem with its JSON path.
class PartReader {
public:
    PartReader(const Json& json, std::string path) : json_(json), path_(std::move(path)) {}

    std::optional<std::string> error;

    glm::vec2 Vec2(const char* key, glm::vec2 fallback, bool required) {
        const auto it = json_.find(key);
        if (it == json_.end()) {
            if (required) {
                Fail(key, "missing");
            }
            return fallback;
        }
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            Fail(key, "expected [x, y]");
            return fallback;
        }
        return {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }

    float Number(const char* key, float fallback, bool required) {
        const auto it = json_.find(key);
        if (it == json_.end()) {
            if (required) {
                Fail(key, "missing");
            }
            return fallback;
        }
        if (!it->is_number()) {
            Fail(key, "expected a number");
            return fallback;
        }
        return it->get<float>();
    }

    glm::vec4 Color() {
        const auto it = json_.find("color");
        if (it == json_.end()) {
            return glm::vec4(1.0f);
        }
        if (!it->is_array() || (it->size() != 3 && it->size() != 4)) {
            Fail("color", "expected [r, g, b] or [r, g, b, a]");
            return glm::vec4(1.0f);
        }
        glm::vec4 c(1.0f);
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_number()) {
                Fail("color", "expected numbers from 0 to 1");
                return glm::vec4(1.0f);
            }
            c[static_cast<int>(i)] = (*it)[i].get<float>();
        }
        return c;
    }

    void Fail(const std::string& key, const std::string& what) {
        if (!error) {
            error = path_ + "/" + key + ": " + what;
        }
    }

private:
    const Json& json_;
    std::string path_;
};

// Shapes are filled as fans, so a polygon must be convex; either winding is accepted.
bool MakeConvexCounterClockwise(std::vector<glm::vec2>& points) {
    const std::size_t n = points.size();
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        area += points[i].x * points[(i + 1) % n].y - points[(i + 1) % n].x * points[i].y;
    }
    if (area < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = points[(i + 1) % n] - points[i];
        const glm::vec2 b = points[(i + 2) % n] - points[(i + 1) % n];
        if (a.x * b.y - a.y * b.x < -1e-6f) {
            return false;
        }
    }
    return area != 0.0f;
}

std::optional<IconLibrary::Part> ReadPart(const Json& json, const std::string& path, std::string& error) {
    using Kind = IconLibrary::Part::Kind;
    if (!json.is_object()) {
        error = path + ": expected an object";
        return std::nullopt;
    }
    const auto shape = json.find("shape");
    if (shape == json.end() || !shape->is_string()) {
        error = path + "/shape: expected one of rect, rounded, circle, arc, line, polygon";
        return std::nullopt;
    }
    static const std::map<std::string, Kind> kinds = {{"rect", Kind::Rect},   {"rounded", Kind::Rounded},
                                                      {"circle", Kind::Circle}, {"arc", Kind::Arc},
                                                      {"line", Kind::Line},   {"polygon", Kind::Polygon}};
    const auto kind = kinds.find(shape->get<std::string>());
    if (kind == kinds.end()) {
        error = path + "/shape: unknown shape '" + shape->get<std::string>() + "'";
        return std::nullopt;
    }
    IconLibrary::Part part;
    part.kind = kind->second;
    PartReader r(json, path);
    switch (part.kind) {
        case Kind::Rect:
        case Kind::Rounded:
            part.a = r.Vec2("min", {}, true);
            part.b = r.Vec2("max", {}, true);
            part.radius = r.Number("radius", 0.1f, false);
            break;
        case Kind::Circle:
            part.a = r.Vec2("center", {}, true);
            part.radius = r.Number("radius", 0.0f, true);
            break;
        case Kind::Arc:
            part.a = r.Vec2("center", {}, true);
            part.radius = r.Number("radius", 0.0f, true);
            part.width = r.Number("width", 0.0f, true);
            part.from = r.Number("from", 0.0f, false);
            part.to = r.Number("to", 360.0f, false);
            break;
        case Kind::Line:
            part.a = r.Vec2("from", {}, true);
            part.b = r.Vec2("to", {}, true);
            part.width = r.Number("width", 0.0f, true);
            break;
        case Kind::Polygon: {
            const auto points = json.find("points");
            if (points == json.end() || !points->is_array() || points->size() < 3) {
                r.Fail("points", "expected at least 3 points");
                break;
            }
            for (std::size_t i = 0; i < points->size(); ++i) {
                const Json& p = (*points)[i];
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                    r.Fail("points/" + std::to_string(i), "expected [x, y]");
                    break;
                }
                part.points.emplace_back(p[0].get<float>(), p[1].get<float>());
            }
            if (!r.error && !MakeConvexCounterClockwise(part.points)) {
                r.Fail("points", "the polygon is not convex (split it into convex parts)");
            }
            break;
        }
    }
    part.color = r.Color();
    if (r.error) {
        error = *r.error;
        return std::nullopt;
    }
    return part;
}

}  // namespace

int IconLibrary::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("{}: cannot be opened", file.string());
        return 1;
    }
    const Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("{}: is not valid JSON", file.string());
        return 1;
    }
    const auto icons = json.is_object() ? json.find("icons") : json.end();
    if (!json.is_object() || icons == json.end() || !icons->is_object()) {
        Log::Error("{}: /icons: expected an object of icon names to part lists", file.string());
        return 1;
    }
    int problems = 0;
    for (const auto& [name, parts] : icons->items()) {
        const std::string path = "/icons/" + name;
        if (!parts.is_array()) {
            Log::Error("{}: {}: expected a list of parts", file.string(), path);
            ++problems;
            continue;
        }
        std::vector<Part> loaded;
        std::string error;
        for (std::size_t i = 0; i < parts.size() && error.empty(); ++i) {
            if (auto part = ReadPart(parts[i], path + "/" + std::to_string(i), error)) {
                loaded.push_back(std::move(*part));
            }
        }
        if (!error.empty()) {
            Log::Error("{}: {}", file.string(), error);
            ++problems;
            continue;
        }
        icons_[name] = std::move(loaded);
    }
    return problems;
}

std::vector<std::string> IconLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, parts] : icons_) {
        names.push_back(name);
    }
    return names;
}

Shape IconLibrary::Build(const std::string& name, const UiRect& box, glm::vec4 tint) const {
    const auto it = icons_.find(name);
    if (it == icons_.end()) {
        return {};
    }
    // Parts are authored in a unit square; keep it square, centred in the box.
    const float side = std::min(box.Size().x, box.Size().y);
    const glm::vec2 origin = box.Center() - glm::vec2(side * 0.5f);
    auto at = [&](glm::vec2 p) { return origin + p * side; };
    Shape shape;
    for (const Part& part : it->second) {
        const glm::vec4 color = part.color * tint;
        Shape piece;
        switch (part.kind) {
            case Part::Kind::Rect:
                piece = UiShapes::Rect({at(part.a), at(part.b)}, color);
                break;
            case Part::Kind::Rounded:
                piece = UiShapes::RoundedRect({at(part.a), at(part.b)}, part.radius * side, color);
                break;
            case Part::Kind::Circle:
                piece = UiShapes::Ellipse({at(part.a - part.radius), at(part.a + part.radius)}, color);
                break;
            case Part::Kind::Arc:
                piece = UiShapes::Arc(at(part.a), (part.radius - part.width * 0.5f) * side,
                                      (part.radius + part.width * 0.5f) * side, part.from, part.to, color);
                break;
            case Part::Kind::Line:
                piece = UiShapes::Line(at(part.a), at(part.b), part.width * side, color);
                break;
            case Part::Kind::Polygon: {
                ConvexPiece polygon{{}, color};
                for (glm::vec2 p : part.points) {
                    polygon.points.push_back(at(p));
                }
                piece = {polygon};
                break;
            }
        }
        shape.insert(shape.end(), piece.begin(), piece.end());
    }
    return shape;
}

}  // namespace platform
