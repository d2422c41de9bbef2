#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include <glm/geometric.hpp>

#include "platform/render/OutlineHull.h"
#include "platform/render/PrimitiveMesh.h"

namespace {

using namespace platform;

constexpr PrimitiveType kAll[] = {PrimitiveType::Box,  PrimitiveType::Cylinder, PrimitiveType::Sphere,
                                  PrimitiveType::Cone, PrimitiveType::Plane,    PrimitiveType::Capsule};

std::string Name(PrimitiveType type) {
    return std::string(EnumNames<PrimitiveType>::names[static_cast<std::size_t>(type)]);
}

// A gap opens where two corners at one place move apart, and the outline turns uneven where a
// face moves out by more or less than one unit.
TEST(OutlineHullTest, EveryFaceOfEveryShapeMovesOutByOneUnitAndTheShellStaysClosed) {
    for (PrimitiveType type : kAll) {
        const std::vector<glm::vec3>& positions = PrimitiveMesh::Get(type).positions;
        const OutlineHull& hull = OutlineHull::Get(type);
        ASSERT_EQ(hull.extrusions.size(), positions.size()) << Name(type);
        for (std::size_t t = 0; t < positions.size(); t += 3) {
            const glm::vec3 n =
                glm::normalize(glm::cross(positions[t + 1] - positions[t], positions[t + 2] - positions[t]));
            for (std::size_t k = t; k < t + 3; ++k) {
                EXPECT_NEAR(glm::dot(hull.extrusions[k], n), 1.0f, 0.01f) << Name(type) << " corner " << k;
            }
        }
        for (std::size_t i = 0; i < positions.size(); ++i) {
            for (std::size_t j = i + 1; j < positions.size(); ++j) {
                if (glm::distance(positions[i], positions[j]) < 1e-4f) {
                    ASSERT_LT(glm::distance(hull.extrusions[i], hull.extrusions[j]), 1e-5f)
                        << Name(type) << " corners " << i << " and " << j;
                }
            }
        }
    }
}

TEST(OutlineHullTest, ABoxCornerMovesOneUnitAlongEachAxisAndATipFurtherThanItsFaces) {
    const std::vector<glm::vec3>& box = PrimitiveMesh::Get(PrimitiveType::Box).positions;
    const OutlineHull& boxHull = OutlineHull::Get(PrimitiveType::Box);
    for (std::size_t i = 0; i < box.size(); ++i) {
        EXPECT_LT(glm::distance(boxHull.extrusions[i], glm::sign(box[i])), 1e-3f) << i;
    }
    // The cone's tip lies on every side face, which lean outward: it goes straight up, more
    // than twice as far as its faces move.
    const std::vector<glm::vec3>& cone = PrimitiveMesh::Get(PrimitiveType::Cone).positions;
    const OutlineHull& coneHull = OutlineHull::Get(PrimitiveType::Cone);
    for (std::size_t i = 0; i < cone.size(); ++i) {
        if (cone[i] == glm::vec3(0.0f, 0.5f, 0.0f)) {
            EXPECT_NEAR(coneHull.extrusions[i].x, 0.0f, 1e-4f);
            EXPECT_NEAR(coneHull.extrusions[i].z, 0.0f, 1e-4f);
            EXPECT_GT(coneHull.extrusions[i].y, 2.0f);
        }
    }
}

TEST(OutlineHullTest, TheRimOfAnOpenSurfaceMovesOutwardInItsPlane) {
    // One triangle: besides its face, each corner moves away from the opposite edge.
    const OutlineHull hull = OutlineHull::Build({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    ASSERT_EQ(hull.extrusions.size(), 3u);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (const glm::vec3& push : hull.extrusions) {
        EXPECT_NEAR(glm::dot(push, up), 1.0f, 0.01f);
    }
    EXPECT_LT(hull.extrusions[0].x, -0.9f) << "the corner at the origin moves away from the slanted edge";
    EXPECT_LT(hull.extrusions[0].z, -0.9f);
    EXPECT_GT(hull.extrusions[1].z, 0.9f);
    EXPECT_GT(hull.extrusions[2].x, 0.9f);
}

}  // namespace
