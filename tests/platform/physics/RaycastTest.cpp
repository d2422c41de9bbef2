/*
 * Casts rays at small sets of colliders and checks which one is hit and what the hit reports. The
 * scenes are built from the fixture's builders and queried without a single physics step, so
 * creating, moving, relayering or switching a collider must already count when the next ray is
 * cast. Expected distances are worked out from the near face of a shape, not from its centre. A
 * miss is an empty optional, which the case tables mark with a null object or a negative distance.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsTestContext.h"

namespace platform::test {
namespace {

using Raycast = PhysicsTest;

// Three walls across the +z axis at z = 5, 10 and 15 (front faces at 4.5, 9.5, 14.5).
struct Walls {
    SceneObject* near;
    SceneObject* middle;
    SceneObject* far;
};

// The far wall is given no layer and stays on the default one, layer 0, which is why the mask 1 <<
// 0 finds it. The walls stand one behind another, so a ray reaches a farther wall only if the mask
// skips the nearer ones.
Walls MakeWalls(PhysicsTestContext& t, int nearLayer, int middleLayer) {
    Walls w;
    w.near = &t.StaticBox("Near", {0, 0, 5}, {4, 4, 1});
    w.near->SetLayer(nearLayer);
    w.middle = &t.StaticBox("Middle", {0, 0, 10}, {4, 4, 1});
    w.middle->SetLayer(middleLayer);
    w.far = &t.StaticBox("Far", {0, 0, 15}, {4, 4, 1});
    return w;
}

TEST_F(Raycast, LayerMaskChoosesWhatTheRaySees) {
    const Walls w = MakeWalls(*this, PhysicsLayers::IGNORE_RAYCAST_LAYER, 8);
    struct Case {
        int mask;
        SceneObject* expected;
    };
    // A mask has one bit per layer, and the nearest wall whose bit is set wins. With the near wall
    // on layer 2 and the middle one on layer 8, 1 << 8 passes through the first and stops at the
    // second; 1 << 5 matches no wall.
    const Case cases[] = {
        {PhysicsLayers::kDefaultRaycastLayers, w.middle},  // layer 2 is left out by default
        {PhysicsLayers::kAllLayers, w.near},
        {1 << 0, w.far},
        {1 << 8, w.middle},
        {1 << PhysicsLayers::IGNORE_RAYCAST_LAYER, w.near},
        {1 << 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, PhysicsWorld::kUnlimited, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object, c.expected);
        EXPECT_EQ(hit->collider, c.expected->GetComponent<Collider>());
    }
}

TEST_F(Raycast, ReportsPointNormalDistanceAndRespectsTheLengthLimit) {
    MakeWalls(*this, 0, 0);
    auto hit = world.Raycast({1, 0, 0}, {0, 0, 2});  // direction need not be unit length
    ASSERT_TRUE(hit.has_value());
    // The distance is in world units whatever the length of the direction: 4.5 here, not the 2.25
    // multiples of a vector of length 2.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 1.0f, 1e-4f);
    // The normal points out of the wall, back towards the ray's origin. A collider without a body
    // reports a null rigidbody.
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit->rigidbody, nullptr);

    // The front face is at 4.5, so a limit of 4.0 falls short and 4.6 just reaches it. The last
    // two rays point away from the walls or nowhere at all; a zero direction has to count as a
    // miss.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4.0f).has_value());
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4.6f).has_value());
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, -1}).has_value());
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}).has_value());
}

TEST_F(Raycast, UnlimitedRayReachesFarColliders) {
    StaticBox("Distant", {0, 0, 3000}, {10, 10, 1});
    auto hit = world.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    // The tolerance is wider than elsewhere because float precision drops with distance:
    // neighbouring values near 3000 are about 0.00024 apart.
    EXPECT_NEAR(hit->distance, 2999.5f, 0.01f);
}

TEST_F(Raycast, TriggersOnlyWhenAskedAndBodiesThroughChildColliders) {
    SceneObject& volume = StaticBox("Volume", {0, 0, 3}, {4, 4, 1});
    volume.GetComponent<BoxCollider>()->SetTrigger(true);
    SceneObject& root = Object("Carriage", {0, 0, 8});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    // The collider sits on the child and the body on its parent. The hit must name the child as
    // the object, yet find the body further up.
    SceneObject& hull = Object("Hull", {0, 0, 8}, &root.GetTransform());
    hull.AddComponent<BoxCollider>();

    // The volume's face at z = 2.5 comes first, but triggers are skipped unless asked for, so the
    // ray goes on to the hull's face at 8 - 0.5 = 7.5.
    auto solid = world.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(solid.has_value());
    EXPECT_EQ(solid->object, &hull);
    EXPECT_EQ(solid->rigidbody, &body);
    EXPECT_NEAR(solid->distance, 7.5f, 1e-4f);

    auto withTriggers = world.Raycast({0, 0, 0}, {0, 0, 1}, PhysicsWorld::kUnlimited,
                                      PhysicsLayers::kDefaultRaycastLayers, true);
    ASSERT_TRUE(withTriggers.has_value());
    EXPECT_EQ(withTriggers->object, &volume);
}

TEST_F(Raycast, SwitchedOffCollidersAreGoneAndComeBack) {
    SceneObject& wall = StaticBox("Wall", {0, 0, 5}, {4, 4, 1});
    // There are two ways to take a collider out: deactivating its whole object, or disabling the
    // component alone as done at the end.
    wall.SetActive(false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    wall.SetActive(true);
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}).has_value());
    wall.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}).has_value());
}

TEST_F(Raycast, ShapesHaveTheirSizeAndCentre) {
    struct Case {
        const char* name;
        glm::vec3 origin;
        float expected;
    };
    SceneObject& sphere = Object("Sphere", {0, 0, 0});
    sphere.AddComponent<SphereCollider>().SetRadius(2.0f);
    SceneObject& capsule = Object("Capsule", {20, 0, 0});
    CapsuleCollider& c = capsule.AddComponent<CapsuleCollider>();
    c.SetRadius(0.5f);
    // The height includes the round ends: 4 along z puts the tips at z = 2 and -2 and the centres
    // of the end caps at 1.5 and -1.5.
    c.SetHeight(4.0f);
    c.SetDirection(CapsuleCollider::Z);
    SceneObject& offset = Object("Offset", {40, 0, 0});
    BoxCollider& box = offset.AddComponent<BoxCollider>();
    box.SetSize({1, 2, 1});
    box.SetCenter({0, 3, 0});

    // At z = 1.9 the ray is 0.4 from the cap's centre, where the surface is sqrt(0.25 - 0.16) =
    // 0.3 high, giving 9.7. The raised box has its centre at y = 3 and its top at 4, giving 6. The
    // shapes stand 20 apart, so no ray can meet a neighbour.
    const Case cases[] = {
        {"sphere from above", {0, 10, 0}, 8.0f},
        {"capsule from above, mid", {20, 10, 0}, 9.5f},
        {"capsule from above, near a tip", {20, 10, 1.9f}, 10.0f - std::sqrt(0.25f - 0.16f)},
        {"capsule from above, past its tip", {20, 10, 2.1f}, -1.0f},
        {"raised box from above", {40, 10, 0}, 6.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto hit = world.Raycast(k.origin, {0, -1, 0});
        if (k.expected < 0) {
            EXPECT_FALSE(hit.has_value());
        } else {
            ASSERT_TRUE(hit.has_value());
            EXPECT_NEAR(hit->distance, k.expected, 0.01f);  // Bullet's capsule ray test is iterative
        }
    }
}

}  // namespace
}  // namespace platform::test
