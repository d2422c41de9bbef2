/*
 * Collects triangles into shared vertex and index arrays and groups neighbouring ones that use the
 * same atlas into batches. Both Add methods call Reserve before they push indices, because a new
 * batch takes its firstIndex from the index count at that moment.
 */
#include "platform/render/ScreenDrawList.h"

namespace platform {

void ScreenDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

// Only the last batch is ever extended, which keeps the drawing order: atlas A, then none, then A
// again gives three batches.
void ScreenDrawList::Reserve(const FontAtlas* atlas, std::uint32_t indexCount) {
    if (batches_.empty() || batches_.back().atlas != atlas) {
        batches_.push_back({atlas, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    batches_.back().indexCount += indexCount;
}

void ScreenDrawList::AddConvex(const std::vector<glm::vec2>& points, glm::vec4 color) {
    if (points.size() < 3 || color.w <= 0.0f) {
        return;
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const glm::vec2& p : points) {
        vertices_.push_back({p, glm::vec2(0.0f), color});
    }
    // A fan over n points has n - 2 triangles: 5 points give 3 triangles and 9 indices, all
    // sharing the first point.
    const auto triangles = static_cast<std::uint32_t>(points.size() - 2);
    Reserve(nullptr, triangles * 3);
    for (std::uint32_t i = 0; i < triangles; ++i) {
        indices_.insert(indices_.end(), {base, base + i + 1, base + i + 2});
    }
}

void ScreenDrawList::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color,
                             const FontAtlas* atlas) {
    if (color.w <= 0.0f) {
        return;
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({corners[i], uvs[i], color});
    }
    Reserve(atlas, 6);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace platform
