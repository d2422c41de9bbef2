/*
 * Keeps icon recipes by name and turns one into coloured pieces fitted to a box. Load admits an
 * icon only if all its parts read without error, and Build relies on that instead of checking
 * again. Loads add up: a later file adds icons and replaces those of the same name.
 */
#include "platform/ui/IconLibrary.h"

#include <algorithm>

#include "platform/content/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/ui/IconTable.h"

namespace platform {

int IconLibrary::Load(const std::filesystem::path& file) {
    IconTable table;
    const ContentErrors errors = ContentFile::Read(file, file.string(), table);
    for (const ContentError& e : errors) {
        Log::Error("{}", e.ToString());
    }
    for (const auto& [name, parts] : table.Icons()) {
        // The emptiness test is needed because all_of is true for an empty list. An icon rejected
        // here keeps the recipe an earlier load gave it.
        if (!parts.empty() &&
            std::all_of(parts.begin(), parts.end(), [](const Part& p) { return p.valid; })) {
            icons_[name] = parts;
        }
    }
    return static_cast<int>(errors.size());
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
    // A 100 by 60 box at zero gives a side of 60 and the origin (20, 0).
    const glm::vec2 origin = box.Center() - glm::vec2(side * 0.5f);
    auto at = [&](glm::vec2 p) { return origin + p * side; };
    Shape shape;
    for (const Part& part : it->second) {
        // Multiplied channel by channel, alpha included, so a white part takes exactly the tint.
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
                // The width straddles the radius: radius 0.4 and width 0.1 give a band from 0.35
                // to 0.45 of the side.
                piece = UiShapes::Arc(at(part.a), (part.radius - part.width * 0.5f) * side,
                                      (part.radius + part.width * 0.5f) * side, part.from, part.to, color);
                break;
            case Part::Kind::Line:
                piece = UiShapes::Line(at(part.a), at(part.b), part.width * side, color);
                break;
            case Part::Kind::Polygon: {
                ConvexPiece polygon{{}, color};
                // Both axes scale alike, so the convexity and winding settled when the part was
                // read still hold.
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
