/*
 * Checks when a trail adds and drops points by moving its object between frames of known length
 * and counting the points after each one.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "support/EngineFixture.h"

namespace {

using platform::TrailRenderer;

class TrailRendererTest : public testsupport::EngineFixture {};

TEST_F(TrailRendererTest, DropsPointsAsItMovesAndForgetsThemAfterItsTime) {
    auto& bullet = Make("Bullet");
    auto& trail = bullet.AddComponent<TrailRenderer>();
    trail.time = 0.35f;
    trail.minVertexDistance = 0.5f;
    Step(0.1f);
    ASSERT_EQ(trail.Points().size(), 1u);
    bullet.GetTransform().SetPosition({0, 0, 0.2f});
    Step(0.1f);
    EXPECT_EQ(trail.Points().size(), 1u) << "closer than the minimum distance";
    bullet.GetTransform().SetPosition({0, 0, 1.0f});
    // The distance is measured from the last point kept, at z 0, so the move of 1.0 exceeds the
    // minimum of 0.5.
    Step(0.1f);
    ASSERT_EQ(trail.Points().size(), 2u);
    EXPECT_EQ(trail.Points().front().position, glm::vec3(0, 0, 1.0f)) << "newest first";
    // The first point is now 0.4 s old, past the limit of 0.35, while the second is only 0.2 s
    // old.
    Frames(2, 0.1f);
    EXPECT_EQ(trail.Points().size(), 1u) << "the first point is older than the trail's time";
}

// A pooled bullet fired again from elsewhere must not draw a streak from its old place.
TEST_F(TrailRendererTest, ClearForgetsEveryPointAndStoppedEmittingDropsNone) {
    auto& bullet = Make("Bullet");
    auto& trail = bullet.AddComponent<TrailRenderer>();
    trail.minVertexDistance = 0.1f;
    for (int i = 0; i < 5; ++i) {
        bullet.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        Step(0.02f);
    }
    ASSERT_EQ(trail.Points().size(), 5u);
    trail.Clear();
    bullet.GetTransform().SetPosition({50, 0, 0});
    Step(0.02f);
    // After Clear the next point is dropped with no earlier one to measure from.
    ASSERT_EQ(trail.Points().size(), 1u);
    EXPECT_EQ(trail.Points().front().position, glm::vec3(50, 0, 0));

    trail.emitting = false;
    // Ten units is far over the minimum distance, so only the emitting switch can hold the point
    // back.
    bullet.GetTransform().SetPosition({60, 0, 0});
    Step(0.02f);
    EXPECT_EQ(trail.Points().size(), 1u);
}

}  // namespace
