/*
 * Checks the geometry of the primitive shapes, stored as plain lists of three corners per
 * triangle, against a table of expected sizes. The parameterised test runs once per table row: one
 * pass over the triangles tests the winding and gathers the lowest and highest coordinates, which
 * are then compared with the row. A separate test covers the parsing of type names.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/PrimitiveMesh.h"
#include "support/CaseName.h"

namespace {

using platform::PrimitiveMesh;
using platform::PrimitiveType;

struct ShapeCase {
    const char* name;
    PrimitiveType type;
    glm::vec3 halfExtent;  // the bounds the shape must fill
    bool closed;
    bool round;  // a low-poly circle falls a little short of its radius between corners
};

const ShapeCase kShapes[] = {
    {"Box", PrimitiveType::Box, {0.5f, 0.5f, 0.5f}, true, false},
    {"Cylinder", PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}, true, true},
    {"Sphere", PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}, true, true},
    {"Cone", PrimitiveType::Cone, {0.5f, 0.5f, 0.5f}, true, true},
    {"Capsule", PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}, true, true},
    {"Plane", PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}, false, false},
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

// Every face must wind the same way seen from outside, or back-face culling eats it; every
// shape must fill the size the engine promises, or scaled objects come out the wrong size.
TEST_P(PrimitiveMeshTest, FacesPointOutwardAndTheShapeFillsItsBounds) {
    const ShapeCase& c = GetParam();
    const PrimitiveMesh& mesh = PrimitiveMesh::Get(c.type);
    ASSERT_FALSE(mesh.positions.empty());
    ASSERT_EQ(mesh.positions.size() % 3, 0u);
    // Starts inside out, so the first corner replaces both bounds.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (std::size_t i = 0; i < mesh.positions.size(); i += 3) {
        const glm::vec3 a = mesh.positions[i], b = mesh.positions[i + 1], cc = mesh.positions[i + 2];
        // The cross product points to the side from which a, b, c run counter-clockwise. Its
        // length is twice the triangle's area, so a length near zero means the corners lie on one
        // line.
        const glm::vec3 normal = glm::cross(b - a, cc - a);
        ASSERT_GT(glm::length(normal), 1e-7f) << "degenerate triangle " << i / 3;
        const glm::vec3 centroid = (a + b + cc) / 3.0f;
        if (c.closed) {
            // The closed shapes surround the origin, so outward means away from it: a box face at
            // x = 0.5 needs a normal towards +x.
            EXPECT_GT(glm::dot(normal, centroid), 0.0f) << "triangle " << i / 3 << " faces inward";
        } else {
            EXPECT_GT(normal.y, 0.0f) << "the plane faces +y";
        }
        for (const glm::vec3& p : {a, b, cc}) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        // For a radius of 0.5 the slack is 0.025 in x and z. Height does not depend on the number
        // of sides, so y stays strict.
        const float slack = c.round && axis != 1 ? c.halfExtent[axis] * 0.05f : 1e-4f;
        EXPECT_LE(hi[axis], c.halfExtent[axis] + 1e-4f) << "axis " << axis;
        EXPECT_GE(hi[axis], c.halfExtent[axis] - slack) << "axis " << axis;
        EXPECT_GE(lo[axis], -c.halfExtent[axis] - 1e-4f) << "axis " << axis;
        EXPECT_LE(lo[axis], -c.halfExtent[axis] + slack) << "axis " << axis;
    }
    // The stored height range has to agree with the corners themselves.
    EXPECT_FLOAT_EQ(mesh.minY, lo.y);
    EXPECT_FLOAT_EQ(mesh.maxY, hi.y);
}

// A new row in kShapes is enough to have another shape tested.
INSTANTIATE_TEST_SUITE_P(AllShapes, PrimitiveMeshTest, ::testing::ValuesIn(kShapes), testsupport::ByName());

TEST(PrimitiveTypeNames, ParseKnownNamesAndRejectOthers) {
    EXPECT_EQ(platform::ParsePrimitiveType("capsule"), PrimitiveType::Capsule);
    EXPECT_EQ(platform::ParsePrimitiveType("box"), PrimitiveType::Box);
    // Case matters to this parser, although content files write the type as "Box".
    EXPECT_FALSE(platform::ParsePrimitiveType("Box").has_value());
    EXPECT_FALSE(platform::ParsePrimitiveType("").has_value());
}

}  // namespace
