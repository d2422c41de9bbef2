/*
 * Checks which body a collider belongs to as objects are switched, moved, reparented and
 * destroyed. Many checks cast a ray down from above and look at the collider, object or body it
 * reports. Several do so right after a change with no step in between, so the world has to take in
 * such changes before it answers a query. Others step first, to see colliders ride along with a
 * moving body or to have projectiles strike a wall.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestContext.h"

namespace platform::test {
namespace {

using BodyStructure = PhysicsTest;

// A kinematic carriage with two modules on child objects, left and right of its centre.
struct Carriage {
    SceneObject* root;
    SceneObject* left;
    SceneObject* right;
};

Carriage MakeCarriage(PhysicsTestContext& t) {
    Carriage c;
    c.root = &t.Object("Carriage", {0, 0, 0});
    c.root->AddComponent<Rigidbody>().SetKinematic(true);
    c.left = &t.Object("Left", {-2, 0, 0}, &c.root->GetTransform());
    c.left->AddComponent<BoxCollider>();
    c.right = &t.Object("Right", {2, 0, 0}, &c.root->GetTransform());
    c.right->AddComponent<BoxCollider>();
    return c;
}

// Casts down from y = 5 at z = 0 and gives null when nothing is hit.
Collider* HitFromAbove(PhysicsWorld& world, float x) {
    auto hit = world.Raycast({x, 5, 0}, {0, -1, 0});
    return hit ? hit->collider : nullptr;
}

TEST_F(BodyStructure, ChildCollidersJoinAndLeaveTheirBody) {
    const Carriage c = MakeCarriage(*this);
    Rigidbody* body = c.root->GetComponent<Rigidbody>();
    EXPECT_EQ(c.left->GetComponent<Collider>()->AttachedRigidbody(), body);

    c.left->SetActive(false);
    // Switched off, the collider leaves the world at once and gives up its body, while its sibling
    // stays attached.
    EXPECT_EQ(HitFromAbove(world, -2), nullptr);
    EXPECT_EQ(HitFromAbove(world, 2), c.right->GetComponent<Collider>());
    EXPECT_EQ(c.left->GetComponent<Collider>()->AttachedRigidbody(), nullptr);

    c.left->SetActive(true);
    auto hit = world.Raycast({-2, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->rigidbody, body);

    // A collider added at run time joins the body too.
    SceneObject& extra = Object("Extra", {0, 0, 3}, &c.root->GetTransform());
    extra.AddComponent<SphereCollider>();
    hit = world.Raycast({0, 5, 3}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->rigidbody, body);
}

TEST_F(BodyStructure, ChildCollidersFollowTheirObjectsWithinTheBody) {
    // A turret turning on its carriage carries its collider round.
    const Carriage c = MakeCarriage(*this);
    // Ten turns of 9 degrees with a step after each, so the collider has to follow along the way
    // and not just at the end.
    for (int i = 0; i < 10; ++i) {
        c.root->GetTransform().Rotate({0, 1, 0}, 9.0f);
        StepFixed();
    }
    // Turned 90 degrees about y: the right module now sits at z = -2.
    EXPECT_EQ(HitFromAbove(world, 2), nullptr);
    auto hit = world.Raycast({0, 5, -2}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, c.right);

    // Local x = 6 becomes world z = -6 under the quarter turn, and the ray has to see it without
    // another step.
    c.right->GetTransform().SetLocalPosition({6, 0, 0});
    hit = world.Raycast({0, 5, -6}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, c.right);
}

TEST_F(BodyStructure, RemovingTheBodyLeavesStaticColliders) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& ball = Ball("Ball", {0, 5, 0}, 0.5f);
    StepFixed(10);
    const float y = Position(ball).y;
    // Destroys the Rigidbody component and leaves the object and its collider. Ten more steps must
    // not move it, so the heights are compared exactly.
    engine.DestroyImmediate(Body(ball));
    StepFixed(10);
    EXPECT_EQ(Position(ball).y, y);
    EXPECT_EQ(ball.GetComponent<Collider>()->AttachedRigidbody(), nullptr);
    auto hit = world.Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &ball);
    EXPECT_EQ(hit->rigidbody, nullptr);
}

// Destroys its own object at once on its first contact, as a rocket does.
class DestroyOnContact final : public Behaviour {
public:
    void OnContact(const Contact&) override { GetEngine().DestroyImmediate(GetSceneObject()); }
};

TEST_F(BodyStructure, ObjectsDestroyedInsideContactCallsAreSafe) {
    SceneObject& wall = StaticBox("Wall", {5, 0, 0}, {1, 4, 4});
    for (int i = 0; i < 5; ++i) {
        // The heights run from -1 to 1 in steps of 0.5, so rockets of radius 0.2 pass clear of
        // each other and all meet the wall, which spans y from -2 to 2.
        SceneObject& rocket = Ball("Rocket" + std::to_string(i), {0, i * 0.5f - 1.0f, 0}, 0.2f, false);
        rocket.AddComponent<DestroyOnContact>();
        Body(rocket).SetVelocity({50, 0, 0});
        Body(rocket).SetDetectionMode(CollisionDetectionMode::Continuous);
    }
    StepFixed(20);
    // The wall heard all five contacts, although each rocket was destroyed while contacts were
    // still being delivered.
    EXPECT_EQ(Recorder(wall).contacts.size(), 5u);
    // Just the wall is left.
    EXPECT_EQ(engine.ObjectCount(), 1u);
    EXPECT_FALSE(world.Raycast({-1, 0, 0}, {1, 0, 0}).value().rigidbody);
}

TEST_F(BodyStructure, PooledProjectileHitsAgainAfterComingBack) {
    SceneObject& wall = StaticBox("Wall", {5, 0, 0}, {1, 4, 4});
    SceneObject& shell = Ball("Shell", {0, 0, 0}, 0.1f, false);
    Body(shell).SetDetectionMode(CollisionDetectionMode::Continuous);
    for (int shot = 1; shot <= 3; ++shot) {
        // Position is reset while the shell is out of the world, so it does not sweep back through
        // the scene. Velocity is set after it is switched on again.
        shell.SetActive(false);
        shell.GetTransform().SetPosition({0, 0, 0});
        shell.SetActive(true);
        // At 0.02 seconds a step the shell covers 2 units, from x = 4 to x = 6. That would jump
        // the wall, which spans 4.5 to 5.5, without continuous detection.
        Body(shell).SetVelocity({100, 0, 0});
        StepFixed(5);
        EXPECT_EQ(Recorder(wall).contacts.size(), static_cast<std::size_t>(shot));
    }
}

TEST_F(BodyStructure, ReparentedCollidersChangeBody) {
    // A module installed on a carriage, then taken off again.
    const Carriage c = MakeCarriage(*this);
    SceneObject& module = StaticBox("Module", {0, 0, 6}, {1, 1, 1});
    EXPECT_FALSE(world.Raycast({0, 5, 6}, {0, -1, 0}).value().rigidbody);

    // Gaining a parent is enough to join its body: no step is run before the ray is cast.
    module.GetTransform().SetParent(&c.root->GetTransform());
    auto hit = world.Raycast({0, 5, 6}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->rigidbody, c.root->GetComponent<Rigidbody>());
    EXPECT_EQ(module.GetComponent<Collider>()->AttachedRigidbody(), c.root->GetComponent<Rigidbody>());

    // Riding along with the carriage as it moves.
    c.root->GetTransform().Translate({0, 0, 10});
    StepFixed();
    EXPECT_EQ(world.Raycast({0, 5, 16}, {0, -1, 0}).value().object, &module);

    module.GetTransform().SetParent(nullptr);
    // The module stays at world z = 16 when its parent is taken away, and it is a static collider
    // again.
    hit = world.Raycast({0, 5, 16}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_EQ(module.GetComponent<Collider>()->AttachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace platform::test
