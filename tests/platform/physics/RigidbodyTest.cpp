/*
 * Checks how bodies answer to forces, gravity, set velocities, rotations and the layer matrix. The
 * usual path is to build a body, change it through its Rigidbody or the world, run fixed steps and
 * then read back velocity, transform or recorded contacts. What must hold right after a call and
 * what must hold only after a step are checked apart, since some changes act at once and others
 * wait for the step. Fifty steps of 0.02 make one second, so many expected values are simply a
 * rate times one.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Math3D.h"
#include "platform/physics/PhysicsTestContext.h"

namespace platform::test {
namespace {

using RigidbodyMotion = PhysicsTest;

TEST_F(RigidbodyMotion, ForceModes) {
    struct Case {
        ForceMode mode;
        glm::vec3 atOnce;     // velocity right after the call
        glm::vec3 afterStep;  // velocity after one fixed step
    };
    // Mass 2, push 10 along x, no gravity.
    const Case cases[] = {
        {ForceMode::Force, {0, 0, 0}, {10.0f / 2 * kStep, 0, 0}},
        {ForceMode::Acceleration, {0, 0, 0}, {10.0f * kStep, 0, 0}},
        {ForceMode::Impulse, {5, 0, 0}, {5, 0, 0}},
        {ForceMode::VelocityChange, {10, 0, 0}, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A context of its own gives each mode a fresh engine and world, so no earlier ball or
        // push can affect the result.
        PhysicsTestContext t;
        SceneObject& ball = t.Ball("Ball", {0, 0, 0}, 0.5f, false);
        Rigidbody& body = t.Body(ball);
        body.SetMass(2.0f);
        t.StepFixed();
        body.AddForce({10, 0, 0}, c.mode);
        // Force and Acceleration are held back until the step, so the velocity is still zero here.
        EXPECT_NEAR(body.Velocity().x, c.atOnce.x, 1e-5f);
        t.StepFixed();
        EXPECT_NEAR(body.Velocity().x, c.afterStep.x, 1e-5f);
        // A force lasts one step only.
        t.StepFixed();
        EXPECT_NEAR(body.Velocity().x, c.afterStep.x, 1e-5f);
    }
}

TEST_F(RigidbodyMotion, ForcesDoNotMoveKinematicBodies) {
    SceneObject& box = Ball("Box", {0, 0, 0}, 0.5f, false);
    Body(box).SetKinematic(true);
    // One push that would act at once and one in the default mode; neither may move the body, and
    // the position is compared exactly.
    Body(box).AddForce({100, 0, 0}, ForceMode::VelocityChange);
    Body(box).AddForce({100, 0, 0});
    StepFixed(10);
    EXPECT_EQ(Position(box), glm::vec3(0.0f));
}

TEST_F(RigidbodyMotion, GravityOfTheWorldAndPerBody) {
    SceneObject& falling = Ball("Falling", {0, 0, 0}, 0.5f);
    SceneObject& floating = Ball("Floating", {10, 0, 0}, 0.5f, false);
    EXPECT_EQ(world.Gravity(), glm::vec3(0, -9.81f, 0));
    StepFixed(50);
    EXPECT_NEAR(Body(falling).Velocity().y, -9.81f, 1e-3f);
    EXPECT_EQ(Position(floating), glm::vec3(10, 0, 0));

    // The change has to reach bodies that already exist. The velocity is cleared first, so any y
    // left afterwards would come from the old gravity.
    world.SetGravity({2, 0, 0});
    Body(falling).SetVelocity({0, 0, 0});
    StepFixed(50);
    EXPECT_NEAR(Body(falling).Velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(Body(falling).Velocity().y, 0.0f, 1e-5f);

    // Switching gravity on later must pick up the world's current value, not the one in force when
    // the body was made.
    Body(floating).SetUseGravity(true);
    StepFixed(50);
    EXPECT_NEAR(Body(floating).Velocity().x, 2.0f, 1e-3f);
}

TEST_F(RigidbodyMotion, VelocityMovesTheTransformAndTimeScaleZeroStopsIt) {
    SceneObject& ball = Ball("Ball", {0, 0, 0}, 0.5f, false);
    Body(ball).SetVelocity({0, 0, 3});
    StepFixed(50);
    EXPECT_NEAR(Position(ball).z, 3.0f, 1e-3f);

    engine.GetTime().timeScale = 0.0f;
    // At time scale zero the frames still run but no fixed step does, so the step count stays the
    // same as well as the position.
    const std::int64_t steps = world.StepCount();
    StepFixed(50);
    EXPECT_EQ(world.StepCount(), steps);
    EXPECT_NEAR(Position(ball).z, 3.0f, 1e-3f);
}

TEST_F(RigidbodyMotion, FreezeRotationKeepsTheBodyUpright) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    struct Case {
        bool freeze;
        bool turns;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.freeze);
        // Both boxes end up in the same world, 10 units apart, so the free one cannot knock
        // against the frozen one.
        SceneObject& box = Object(c.freeze ? "Frozen" : "Free", {c.freeze ? 5.0f : -5.0f, 3, 0});
        box.AddComponent<BoxCollider>();
        Rigidbody& body = box.AddComponent<Rigidbody>();
        body.SetFreezeRotation(c.freeze);
        // The spin is given after the freeze, so freezing has to refuse later rotation too and not
        // just stop what was there.
        body.SetAngularVelocity({0, 0, 5});
        // Landing on an edge would tip it over too.
        box.GetTransform().SetEulerAngles({0, 0, 30});
        // Taken after the tilt, so the 30 degrees set by hand do not count as turning.
        const glm::quat before = box.GetTransform().Rotation();
        StepFixed(20);
        const float turned = Math3D::Angle(before, box.GetTransform().Rotation());
        if (c.turns) {
            EXPECT_GT(turned, 10.0f);
        } else {
            EXPECT_LT(turned, 1e-3f);
            EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));
        }
    }
}

TEST_F(RigidbodyMotion, NextRotationAppliesAtTheNextStep) {
    SceneObject& rocket = Ball("Rocket", {0, 0, 0}, 0.5f, false);
    const glm::quat target = Math3D::Euler({0, 90, 0});
    Body(rocket).SetNextRotation(target);
    // The call alone leaves the transform as it was; the new rotation waits for the step.
    EXPECT_LT(Math3D::Angle(rocket.GetTransform().Rotation(), glm::identity<glm::quat>()), 1e-4f);
    StepFixed();
    EXPECT_LT(Math3D::Angle(rocket.GetTransform().Rotation(), target), 1e-3f);

    // Kinematic bodies turn too, and stay turned.
    SceneObject& turret = Ball("Turret", {5, 0, 0}, 0.5f, false);
    Body(turret).SetKinematic(true);
    Body(turret).SetNextRotation(target);
    StepFixed(3);
    EXPECT_LT(Math3D::Angle(turret.GetTransform().Rotation(), target), 1e-3f);
}

TEST_F(RigidbodyMotion, LayerMatrixLetsLayersPassThroughEachOther) {
    SceneObject& ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    ground.SetLayer(9);
    SceneObject& ghost = Ball("Ghost", {0, 1, 0}, 0.5f);
    ghost.SetLayer(10);
    SceneObject& solid = Ball("Solid", {5, 1, 0}, 0.5f);
    world.SetLayerCollision(9, 10, false);
    // The pair was set as (9, 10) and is asked for as (10, 9): the matrix is symmetric. Layer 9
    // against itself is untouched.
    EXPECT_FALSE(world.LayersCollide(10, 9));
    EXPECT_TRUE(world.LayersCollide(9, 9));

    StepFixed(50);
    // One second of free fall takes the ghost from y = 1 to about -4, well past the ground. The
    // other ball, on a layer that still collides, comes to rest at its radius of 0.5 and hears a
    // single contact.
    EXPECT_LT(Position(ghost).y, -2.0f);
    EXPECT_TRUE(Recorder(ghost).contacts.empty());
    EXPECT_NEAR(Position(solid).y, 0.5f, 0.05f);
    EXPECT_EQ(Recorder(solid).contacts.size(), 1u);
}

}  // namespace
}  // namespace platform::test
