#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform {

struct FontAtlas;

// A vertex drawn over the scene, in screen pixels (origin at the lower left, y up).
struct ScreenVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// A run of triangles drawn with one texture: a font atlas's coverage, or none (plain colour).
struct ScreenBatch {
    const FontAtlas* atlas = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// The triangles drawn over the scene in one frame (the user interface), in drawing order, for
// the render device to submit as it stands.
class ScreenDrawList {
public:
    void Clear();
    // A convex polygon in screen pixels, as a fan, in plain colour.
    void AddConvex(const std::vector<glm::vec2>& points, glm::vec4 color);
    // A textured quad (corners counter-clockwise from the lower left).
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color,
                 const FontAtlas* atlas);

    const std::vector<ScreenVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<ScreenBatch>& Batches() const { return batches_; }

private:
    void Reserve(const FontAtlas* atlas, std::uint32_t indexCount);

    std::vector<ScreenVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<ScreenBatch> batches_;
};

}  // namespace platform
