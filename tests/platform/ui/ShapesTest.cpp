/*
 * Checks the polygons built by UiShapes by measuring them, then checks how ScreenDrawList groups
 * geometry into batches. A shape is a set of convex pieces, so Area sums over the pieces and
 * AllInside tests their points against a box. The fill tests mostly pair the two: the area shows
 * how much was kept, the box shows which part. Expected areas come from plain geometry, with
 * tolerances that leave room for curves drawn as straight edges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/render/ScreenDrawList.h"
#include "platform/ui/UiShapes.h"

namespace {

using namespace platform;

// Shoelace formula: each edge adds a cross product, and half the sum is the area. The result is
// signed, positive for counter-clockwise points with y up, so a piece wound the other way would
// lower the total. Overlapping pieces count twice.
float Area(const Shape& shape) {
    float area = 0.0f;
    for (const ConvexPiece& piece : shape) {
        const auto& p = piece.points;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const glm::vec2 a = p[i];
            const glm::vec2 b = p[(i + 1) % p.size()];
            area += a.x * b.y - a.y * b.x;
        }
    }
    return area * 0.5f;
}

// Widens the box by a thousandth on each side to absorb rounding. An empty shape passes, so this
// says nothing about how much was kept.
bool AllInside(const Shape& shape, UiRect box) {
    for (const ConvexPiece& piece : shape) {
        for (glm::vec2 p : piece.points) {
            if (!UiRect{box.min - 1e-3f, box.max + 1e-3f}.Contains(p)) {
                return false;
            }
        }
    }
    return true;
}

const UiRect kBox{{0, 0}, {100, 50}};

TEST(ShapesTest, LinearFillsKeepTheRightPartFromEachOrigin) {
    const Shape rect = UiShapes::Rect(kBox, glm::vec4(1));
    struct Case {
        bool vertical;
        int origin;
        UiRect kept;
    };
    const Case cases[] = {
        {false, 0, {{0, 0}, {30, 50}}},
        {false, 1, {{70, 0}, {100, 50}}},
        {true, 0, {{0, 0}, {100, 15}}},
        {true, 1, {{0, 35}, {100, 50}}},
    };
    for (const Case& c : cases) {
        const Shape filled = UiShapes::FillLinear(rect, kBox, 0.3f, c.vertical, c.origin);
        // Both directions keep 1500: 30 by 50 across, or 100 by 15 upwards.
        EXPECT_NEAR(Area(filled), 0.3f * 5000.0f, 0.5f) << c.vertical << c.origin;
        EXPECT_TRUE(AllInside(filled, c.kept)) << c.vertical << c.origin;
    }
    EXPECT_TRUE(UiShapes::FillLinear(rect, kBox, 0.0f, false, 0).empty());
    EXPECT_NEAR(Area(UiShapes::FillLinear(rect, kBox, 1.0f, false, 0)), 5000.0f, 0.5f);
}

TEST(ShapesTest, RadialFillKeepsTheWedgeInTheRightTurningDirection) {
    const UiRect square{{0, 0}, {100, 100}};
    const Shape rect = UiShapes::Rect(square, glm::vec4(1));
    // A quarter turn clockwise from the top covers the upper right quarter, counter-clockwise the upper left.
    const Shape clockwise = UiShapes::FillRadial(rect, square, 0.25f, 0);
    EXPECT_NEAR(Area(clockwise), 2500.0f, 0.5f);
    EXPECT_TRUE(AllInside(clockwise, {{50, 50}, {100, 100}}));
    const Shape counter = UiShapes::FillRadial(rect, square, 0.25f, 1);
    EXPECT_TRUE(AllInside(counter, {{0, 50}, {50, 100}}));
    EXPECT_NEAR(Area(UiShapes::FillRadial(rect, square, 0.5f, 0)), 5000.0f, 0.5f);
    EXPECT_NEAR(Area(UiShapes::FillRadial(rect, square, 0.75f, 1)), 7500.0f, 0.5f);
    // The fill goes by angle, so only a round shape fills in proportion to the amount.
    const Shape circle = UiShapes::Ellipse(square, glm::vec4(1));
    for (const float amount : {0.1f, 0.6f, 0.9f}) {
        EXPECT_NEAR(Area(UiShapes::FillRadial(circle, square, amount, 0)), Area(circle) * amount, 2.0f)
            << amount;
    }
}

TEST(ShapesTest, RoundedRectsAndArcsHaveTheirGeometricArea) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const float r = 10.0f;
    EXPECT_NEAR(Area(UiShapes::RoundedRect(kBox, r, glm::vec4(1))), 5000.0f - (4.0f - kPi) * r * r, 3.0f);
    // The limit is half the shorter side, 50 / 2, which turns the short ends into half circles.
    EXPECT_NEAR(Area(UiShapes::RoundedRect(kBox, 500.0f, glm::vec4(1))),  // radius limited to 25
                5000.0f - (4.0f - kPi) * 625.0f, 8.0f);
    EXPECT_NEAR(Area(UiShapes::Arc({0, 0}, 10, 20, 0, 180, glm::vec4(1))), kPi * (400 - 100) / 2.0f, 3.0f);
    EXPECT_NEAR(Area(UiShapes::Line({0, 0}, {10, 0}, 2, glm::vec4(1))), 20.0f, 1e-3f);
}

TEST(ShapesTest, DrawListBatchesByTextureAndSkipsInvisible) {
    ScreenDrawList list;
    list.AddConvex(UiShapes::Rect(kBox, glm::vec4(1)).front().points, glm::vec4(1));
    list.AddConvex(UiShapes::Rect(kBox, glm::vec4(1)).front().points, glm::vec4(1, 1, 1, 0));  // invisible
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A made-up address that must never be dereferenced; the list may only compare it to tell one
    // texture from another.
    FontAtlas* fakeAtlas = reinterpret_cast<FontAtlas*>(0x10);
    list.AddQuad(corners, corners, glm::vec4(1), fakeAtlas);
    list.AddQuad(corners, corners, glm::vec4(1), fakeAtlas);
    list.AddConvex(UiShapes::Rect(kBox, glm::vec4(1)).front().points, glm::vec4(1));
    // Plain, textured, plain gives three batches, because the last rectangle cannot join the first
    // across the quads without changing the draw order. Four visible quads leave 16 vertices.
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[0].indexCount, 6u);
    EXPECT_EQ(list.Batches()[1].indexCount, 12u);
    EXPECT_EQ(list.Vertices().size(), 16u);
}

}  // namespace
