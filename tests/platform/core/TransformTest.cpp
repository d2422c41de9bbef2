/*
 * Checks transforms against numbers worked out by hand: placement under a parent, Euler angles,
 * look rotations, reparenting and updates after an ancestor moves. Throughout, +z is forward, +y
 * up and +x right, and angles are in degrees given as pitch, yaw, roll in x, y, z.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Math3D.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

using platform::Transform;
using platform::Math3D::Euler;

namespace {

// An absolute tolerance per component. Neighbouring floats near 330 lie about 3e-5 apart, so it
// leaves angles only a few rounding steps.
constexpr float kEps = 1e-4f;

// Prints both vectors itself, since EXPECT_TRUE would report no more than false.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, kEps)))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

class TransformTest : public testsupport::EngineFixture {};

TEST_F(TransformTest, ChildPlacementComposesParentTranslationRotationAndScale) {
    Transform& parent = Make("Parent").GetTransform();
    Transform& child = Make("Child", &parent.GetSceneObject()).GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});  // yaw 90: forward (+z) turns to +x
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 1, 1});

    // Local (0, 1, 1) scaled to (0, 2, 2), yawed to (2, 2, 0), moved to (12, 2, 0).
    ExpectNear(child.Position(), {12, 2, 0}, "world position");
    ExpectNear(parent.Forward(), {1, 0, 0}, "parent forward");
    ExpectNear(parent.Right(), {0, 0, -1}, "parent right");
    ExpectNear(child.LossyScale(), {2, 2, 2}, "lossy scale");
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 1, 1}, "back to local");
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0}, "direction");

    // Less the parent's position this is (0, 0, 4); undoing the yaw of 90 gives (-4, 0, 0), and
    // undoing the scale of 2 gives (-2, 0, 0).
    child.SetPosition({10, 0, 4});
    ExpectNear(child.LocalPosition(), {-2, 0, 0}, "local from world");
}

TEST_F(TransformTest, EulerAnglesApplyRollThenPitchThenYawAndReadBackInZeroTo360) {
    Transform& t = Make().GetTransform();
    t.SetLocalEulerAngles({-30, 0, 0});  // pitch up by 30 degrees
    ExpectNear(t.LocalEulerAngles(), {330, 0, 0}, "negative pitch wraps");
    // Negative pitch raises the nose: y is sin 30 and z is cos 30.
    ExpectNear(t.Forward(), {0, 0.5f, 0.8660254f}, "pitched forward");

    t.SetLocalEulerAngles({30, 450, -10});
    // Each angle wraps on its own: 450 - 360 = 90 and -10 + 360 = 350.
    ExpectNear(t.LocalEulerAngles(), {30, 90, 350}, "yaw over 360 and negative roll");

    // Roll first, then pitch, then yaw: the rotation built by hand from the three turns.
    const glm::quat byHand = platform::Math3D::AngleAxis(40, {0, 1, 0}) *
                             platform::Math3D::AngleAxis(20, {1, 0, 0}) *
                             platform::Math3D::AngleAxis(60, {0, 0, 1});
    // In a quaternion product the rightmost factor acts first, so roll is written last above.
    t.SetLocalRotation(byHand);
    ExpectNear(t.LocalEulerAngles(), {20, 40, 60}, "decomposed");
}

TEST_F(TransformTest, LookRotationPointsForwardAndKeepsUpNearUp) {
    // The direction need not have unit length, which is why the expected forward is normalized.
    const glm::quat q = platform::Math3D::LookRotation({1, 0, 1});
    ExpectNear(q * glm::vec3(0, 0, 1), glm::normalize(glm::vec3(1, 0, 1)), "forward");
    ExpectNear(q * glm::vec3(0, 1, 0), {0, 1, 0}, "up");
    ExpectNear(platform::Math3D::ToEuler(q), {0, 45, 0}, "yaw 45");

    // Forward lies along the usual up direction here, so up cannot settle the roll. Only forward
    // is checked, as it is all that the input determines.
    const glm::quat straightUp = platform::Math3D::LookRotation({0, 1, 0});
    ExpectNear(straightUp * glm::vec3(0, 0, 1), {0, 1, 0}, "forward along up");

    Transform& t = Make().GetTransform();
    t.SetPosition({1, 1, 1});
    // LookAt takes a point and not a direction: (1, 1, 5) less the position (1, 1, 1) points along
    // +z.
    t.LookAt({1, 1, 5});
    ExpectNear(t.Forward(), {0, 0, 1}, "look at");
}

TEST_F(TransformTest, ReparentingKeepsOrResetsWorldPlacement) {
    Transform& parent = Make("Parent").GetTransform();
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 180, 0});
    Transform& keep = Make("Keep").GetTransform();
    Transform& reset = Make("Reset").GetTransform();
    keep.SetPosition({6, 0, 0});
    reset.SetPosition({6, 0, 0});

    // `keep` lies 1 along x from the parent, which its half turn makes local -1. `reset` keeps
    // local 6, which the turn makes -6, and 5 - 6 = -1 in the world.
    keep.SetParent(&parent, true);
    reset.SetParent(&parent, false);
    ExpectNear(keep.Position(), {6, 0, 0}, "kept world position");
    ExpectNear(keep.LocalPosition(), {-1, 0, 0}, "kept local");
    ExpectNear(keep.Forward(), {0, 0, 1}, "kept world rotation");
    ExpectNear(reset.LocalPosition(), {6, 0, 0}, "reset keeps local");
    ExpectNear(reset.Position(), {-1, 0, 0}, "reset follows parent");
    EXPECT_EQ(parent.ChildCount(), 2);
    EXPECT_EQ(parent.Find("Keep"), &keep);
    EXPECT_EQ(parent.GetChild(1), &reset);

    // With the second argument left out, the world placement is kept.
    keep.SetParent(nullptr);
    ExpectNear(keep.Position(), {6, 0, 0}, "back to root");
    EXPECT_EQ(parent.ChildCount(), 1);

    // `reset` is a child of `parent`. The call logs an error and leaves the hierarchy as it was,
    // without throwing.
    parent.SetParent(&reset);  // a cycle: refused
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_TRUE(logCapture.HasError("descendant"));
}

TEST_F(TransformTest, MovingAParentMovesCachedChildren) {
    Transform& a = Make("A").GetTransform();
    Transform& b = Make("B", &a.GetSceneObject()).GetTransform();
    Transform& c = Make("C", &b.GetSceneObject()).GetTransform();
    c.SetLocalPosition({0, 0, 1});
    // Reading the position before anything moves gives a cached value the chance to go stale,
    // which the next two checks would catch.
    ExpectNear(c.Position(), {0, 0, 1}, "before");
    a.SetLocalPosition({0, 3, 0});
    ExpectNear(c.Position(), {0, 3, 1}, "grandparent moved");
    b.Rotate({0, 1, 0}, 90);
    // `b` now stands at (0, 3, 0), and its quarter turn takes the local +z offset of `c` to +x.
    ExpectNear(c.Position(), {1, 3, 0}, "parent turned");
    EXPECT_EQ(a.Find("B/C"), &c);
    EXPECT_EQ(a.Find("B/X"), nullptr);
}

}  // namespace
