#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestContext.h"
#include "support/CaseName.h"

namespace platform::test {
namespace {

struct ShotCase {
    const char* name;
    CollisionDetectionMode mode;
    bool hits;
};

class FastShell : public PhysicsTest, public ::testing::WithParamInterface<ShotCase> {};

// A 0.05-radius shell at 240 units per second moves 4.8 per 0.02 s step; the wall is 0.2 thick.
TEST_P(FastShell, HitsThinWallOnlyWithContinuousDetection) {
    SceneObject& wall = StaticBox("Wall", {10, 0, 0}, {0.2f, 4, 4});  // front face at x = 9.9
    SceneObject& shell = Ball("Shell", {0, 0, 0}, 0.05f, false);
    Body(shell).SetDetectionMode(GetParam().mode);
    Body(shell).SetVelocity({240, 0, 0});

    StepFixed(6);

    if (!GetParam().hits) {
        EXPECT_TRUE(Recorder(shell).contacts.empty());
        EXPECT_TRUE(Recorder(wall).contacts.empty());
        EXPECT_GT(Position(shell).x, 20.0f);  // it went through
        return;
    }
    // Step 2 ends at x = 9.6; step 3 would carry it past the wall, so step 3 is the impact.
    ASSERT_EQ(Recorder(shell).contacts.size(), 1u);
    ASSERT_EQ(Recorder(wall).contacts.size(), 1u);
    EXPECT_EQ(Recorder(shell).contacts[0].step, 3);
    EXPECT_EQ(Recorder(wall).contacts[0].step, 3);
    const ContactPoint& p = Recorder(shell).contacts[0].contact.points.at(0);
    EXPECT_NEAR(p.point.x, 9.9f, 0.01f);
    EXPECT_NEAR(p.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(Recorder(wall).contacts[0].contact.points.at(0).normal.x, 1.0f, 1e-3f);
    EXPECT_LT(Position(shell).x, 10.1f);  // stopped at the wall, not behind it
}

INSTANTIATE_TEST_SUITE_P(Modes, FastShell,
                         ::testing::Values(ShotCase{"Discrete", CollisionDetectionMode::Discrete, false},
                                           ShotCase{"Continuous", CollisionDetectionMode::Continuous, true},
                                           ShotCase{"ContinuousSpeculative",
                                                    CollisionDetectionMode::ContinuousSpeculative, true}),
                         testsupport::ByName());

}  // namespace
}  // namespace platform::test
