#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform {

struct FontAtlas;

// A vertex of the user interface, in screen pixels (origin at the lower left, y up).
struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// A run of triangles drawn with one texture: a font atlas's coverage, or none (plain colour).
struct UiBatch {
    const FontAtlas* atlas = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Everything the user interface draws in one frame, in drawing order, for the renderer to
// submit as it stands.
class UiDrawList {
public:
    void Clear();
    // A convex polygon in screen pixels, as a fan, in plain colour.
    void AddConvex(const std::vector<glm::vec2>& points, glm::vec4 color);
    // A textured quad (corners counter-clockwise from the lower left).
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color, const FontAtlas* atlas);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }

private:
    void Reserve(const FontAtlas* atlas, std::uint32_t indexCount);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
};

}  // namespace platform
