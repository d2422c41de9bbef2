/*
 * Moves objects through their transforms and checks that the collision world follows. Rays cast
 * straight down show where a shape really is, independently of what its transform reports, while
 * the recorders show what was heard as bodies met. Kinematic and static objects take their place
 * from the transform; for a dynamic body physics writes the transform instead, though moving its
 * parent still carries it. The moves of bodies come before the steps that must pick them up.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestContext.h"

namespace platform::test {
namespace {

using Kinematic = PhysicsTest;

// Adds the box without a size, so the distances below rest on the default collider being one unit
// across: its top lies 0.5 above the given position.
SceneObject& KinematicBox(PhysicsTestContext& t, const std::string& name, glm::vec3 position,
                          Transform* parent = nullptr) {
    SceneObject& o = t.Object(name, position, parent);
    o.AddComponent<BoxCollider>();
    o.AddComponent<Rigidbody>().SetKinematic(true);
    o.AddComponent<ContactRecorder>();
    return o;
}

// Gives -1 for a miss, which no real distance can equal, so callers test for empty space with a
// plain "less than zero".
float HitDistanceDown(PhysicsWorld& world, glm::vec3 from) {
    auto hit = world.Raycast(from, {0, -1, 0});
    return hit ? hit->distance : -1.0f;
}

TEST_F(Kinematic, FollowsItsTransformEvenAfterLongRest) {
    SceneObject& box = KinematicBox(*this, "Box", {0, 0, 0});
    StepFixed(200);  // four seconds at rest: long enough for Bullet to put it to sleep
    box.GetTransform().SetPosition({10, 0, 0});
    StepFixed();

    // The top is at y = 0.5, so a ray from y = 5 travels 4.5. The next ray checks that nothing
    // stayed behind at the old place.
    EXPECT_NEAR(HitDistanceDown(world, {10, 5, 0}), 4.5f, 1e-3f);
    EXPECT_LT(HitDistanceDown(world, {0, 5, 0}), 0.0f);
    EXPECT_EQ(Position(box), glm::vec3(10, 0, 0));  // physics never writes a kinematic body back
}

TEST_F(Kinematic, PushesDynamicBodiesAndHearsTheContact) {
    SceneObject& pusher = KinematicBox(*this, "Pusher", {0, 0, 0});
    SceneObject& ball = Ball("Ball", {2, 0, 0}, 0.5f, false);
    // Fifty moves of 0.05 bring the pusher to x = 2.5 and its front face to 3.0. A ball that was
    // pushed rather than passed through must have its centre beyond that face.
    for (int i = 0; i < 50; ++i) {
        pusher.GetTransform().Translate({0.05f, 0, 0});
        StepFixed();
    }
    EXPECT_GT(Position(ball).x, 3.0f);
    // A contact is reported when it begins, not for each step it lasts, so the long push leaves
    // one entry on either side.
    EXPECT_EQ(Recorder(pusher).contacts.size(), 1u);
    EXPECT_EQ(Recorder(ball).contacts.size(), 1u);
}

TEST_F(Kinematic, BodyParentedUnderAMovingTransformRidesAlong) {
    // A bomb stuck to a moving carriage: kinematic, child of the carriage's transform.
    SceneObject& carriage = Object("Carriage", {0, 0, 0});
    SceneObject& bomb = KinematicBox(*this, "Bomb", {0, 1, 0});
    bomb.GetTransform().SetParent(&carriage.GetTransform());
    SceneObject& shell = Ball("Shell", {20, 1, 0}, 0.1f, false);
    Body(shell).SetDetectionMode(CollisionDetectionMode::Continuous);

    for (int i = 0; i < 50; ++i) {
        carriage.GetTransform().Translate({0.2f, 0, 0});
        StepFixed();
    }
    ASSERT_NEAR(Position(bomb).x, 10.0f, 1e-4f);
    EXPECT_NEAR(HitDistanceDown(world, {10, 5, 0}), 3.5f, 1e-3f);

    // The shell waits at x = 20 until the ride is over. At 100 units per second it covers 2 per
    // step, twice the bomb's width, hence the continuous mode; the impact belongs on the face at x
    // = 10 + 0.5.
    Body(shell).SetVelocity({-100, 0, 0});
    StepFixed(10);
    ASSERT_EQ(Recorder(bomb).contacts.size(), 1u);
    EXPECT_NEAR(Recorder(shell).contacts[0].contact.points.at(0).point.x, 10.5f, 0.02f);
}

TEST_F(Kinematic, DynamicBodyUnderAMovedParentKeepsItsWorldPlacementFromPhysics) {
    SceneObject& parent = Object("Parent", {5, 0, 0});
    // The quarter turn makes the parent's axes differ from the world's, so a world position
    // written back as a local one would show up as a wrong x.
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    SceneObject& ball = Ball("Ball", {5, 10, 0}, 0.5f);
    ball.GetTransform().SetParent(&parent.GetTransform());

    StepFixed(50);  // one second of free fall: y = 10 - g t^2 / 2 (semi-implicit Euler: a little more)
    EXPECT_NEAR(Position(ball).x, 5.0f, 1e-4f);
    // Semi-implicit Euler falls g * h * h * n * (n + 1) / 2. With h = 0.02 and n = 50 that is 0.5
    // * 9.81 * 1.02, about 5.003.
    EXPECT_NEAR(Position(ball).y, 10.0f - 0.5f * 9.81f * 1.02f, 0.02f);
    EXPECT_NEAR(Body(ball).Velocity().y, -9.81f, 1e-3f);

    // Moving the parent carries the child to a new place, from where it falls on.
    parent.GetTransform().Translate({3, 0, 0}, Space::World);
    // Read after the move but before the step, so a body that snapped back to its old x would fail
    // the comparison.
    const glm::vec3 carried = Position(ball);
    StepFixed();
    EXPECT_NEAR(Position(ball).x, carried.x, 1e-4f);
    EXPECT_LT(Position(ball).y, carried.y);
}

TEST_F(Kinematic, StaticColliderFollowsItsTransform) {
    SceneObject& wall = StaticBox("Wall", {0, 0, 0}, {1, 1, 1});
    StepFixed();
    wall.GetTransform().SetPosition({0, 0, 4});
    // No step runs between the move and this ray: the query itself has to see the new placement.
    EXPECT_NEAR(HitDistanceDown(world, {0, 5, 4}), 4.5f, 1e-3f);
    EXPECT_LT(HitDistanceDown(world, {0, 5, 0}), 0.0f);

    // Scaling reshapes it.
    wall.GetTransform().SetLocalScale({1, 4, 1});
    // Four units tall around y = 0 puts the top at 2, leaving 3 for the ray.
    EXPECT_NEAR(HitDistanceDown(world, {0, 5, 4}), 3.0f, 1e-3f);
}

TEST_F(Kinematic, SwitchingToDynamicAndBackKeepsTheBodyWorking) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& box = KinematicBox(*this, "Box", {0, 3, 0});
    StepFixed(30);
    EXPECT_EQ(Position(box).y, 3.0f);

    Body(box).SetKinematic(false);
    StepFixed(100);
    // The ground's top is at y = 0, so a resting unit box has its centre at 0.5.
    EXPECT_NEAR(Position(box).y, 0.5f, 0.05f);

    Body(box).SetKinematic(true);
    box.GetTransform().SetPosition({0, 4, 0});
    // In these 0.6 seconds gravity would pull a body that was still dynamic well below y = 4.
    StepFixed(30);
    EXPECT_EQ(Position(box).y, 4.0f);
}

}  // namespace
}  // namespace platform::test
