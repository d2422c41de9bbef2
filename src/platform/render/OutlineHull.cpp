#include "platform/render/OutlineHull.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace platform {
namespace {

// Corners closer than this are one corner (the round shapes compute the seam twice).
constexpr float kSamePosition = 1e-4f;
// Keeps the solve defined where a corner lies on a single plane; small enough not to show.
constexpr double kRegularisation = 1e-6;
// A needle-sharp tip would otherwise shoot out of the outline.
constexpr float kLongestPush = 4.0f;

// For each position, the index of the first position at the same place.
std::vector<std::size_t> CornerIds(const std::vector<glm::vec3>& positions) {
    std::vector<std::size_t> ids(positions.size());
    std::vector<std::size_t> firsts;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        ids[i] = i;
        for (std::size_t first : firsts) {
            if (glm::distance(positions[first], positions[i]) < kSamePosition) {
                ids[i] = first;
                break;
            }
        }
        if (ids[i] == i) {
            firsts.push_back(i);
        }
    }
    return ids;
}

// The push that moves every plane in `planes` (outward unit normals) out by one unit, or as
// near as the planes allow: the least-squares solution of dot(push, n) = 1.
glm::vec3 Push(const std::vector<glm::vec3>& planes) {
    glm::dmat3 normal(kRegularisation);
    glm::dvec3 sum(0.0);
    for (const glm::vec3& n : planes) {
        const glm::dvec3 d(n);
        normal += glm::outerProduct(d, d);
        sum += d;
    }
    glm::vec3 push(glm::inverse(normal) * sum);
    const float length = glm::length(push);
    if (length > kLongestPush) {
        push *= kLongestPush / length;
    }
    return push;
}

}  // namespace

OutlineHull OutlineHull::Build(const std::vector<glm::vec3>& positions) {
    const std::vector<std::size_t> ids = CornerIds(positions);
    std::vector<std::vector<glm::vec3>> planes(positions.size());
    // Each edge by its two corners, with the outward direction across it within its triangle;
    // an edge only one triangle has is the rim of an open surface.
    std::map<std::pair<std::size_t, std::size_t>, std::pair<int, glm::vec3>> edges;
    for (std::size_t t = 0; t + 2 < positions.size(); t += 3) {
        const std::array<glm::vec3, 3> p = {positions[t], positions[t + 1], positions[t + 2]};
        const glm::vec3 cross = glm::cross(p[1] - p[0], p[2] - p[0]);
        if (glm::length(cross) < 1e-12f) {
            continue;
        }
        const glm::vec3 n = glm::normalize(cross);
        for (std::size_t k = 0; k < 3; ++k) {
            planes[ids[t + k]].push_back(n);
            const std::size_t a = ids[t + k], b = ids[t + (k + 1) % 3];
            glm::vec3 across = glm::normalize(glm::cross(p[(k + 1) % 3] - p[k], n));
            if (glm::dot(across, p[(k + 2) % 3] - p[k]) > 0.0f) {
                across = -across;
            }
            auto& [count, direction] = edges[std::minmax(a, b)];
            ++count;
            direction = across;
        }
    }
    for (const auto& [corners, edge] : edges) {
        if (edge.first == 1) {
            planes[corners.first].push_back(edge.second);
            planes[corners.second].push_back(edge.second);
        }
    }
    OutlineHull hull;
    hull.extrusions.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        hull.extrusions[i] = ids[i] == i ? Push(planes[i]) : hull.extrusions[ids[i]];
    }
    return hull;
}

const OutlineHull& OutlineHull::Get(PrimitiveType type) {
    static const std::array<OutlineHull, 6> hulls = [] {
        std::array<OutlineHull, 6> built;
        for (std::size_t i = 0; i < built.size(); ++i) {
            built[i] = Build(PrimitiveMesh::Get(static_cast<PrimitiveType>(i)).positions);
        }
        return built;
    }();
    return hulls[static_cast<std::size_t>(type)];
}

}  // namespace platform
