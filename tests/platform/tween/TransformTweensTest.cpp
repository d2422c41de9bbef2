/*
 * Checks the transform shortcuts that move and scale objects: world-space moves under a parent,
 * and moves or scales that must leave the other components alone. SetEase(Linear) replaces the
 * default ease so that the halfway values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "TweenFixture.h"
#include "platform/tween/TransformTweens.h"

using platform::Ease;
namespace TransformTweens = platform::TransformTweens;

namespace {

class TransformTweensTest : public testsupport::TweenFixture {};

TEST_F(TransformTweensTest, MoveYWorksInWorldSpaceUnderAMovedParent) {
    auto& parent = Make("Parent");
    parent.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto& child = Make("Child", &parent);
    child.GetTransform().SetLocalPosition({1.0f, 0.0f, 3.0f});
    TransformTweens::MoveY(child.GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Tenths(5);
    // The child starts at world y = 5 + 2 * 0 = 5, so halfway to 1 it is at 3.
    EXPECT_NEAR(child.GetTransform().Position().y, 3.0f, 1e-4f);
    Tenths(5);
    const glm::vec3 world = child.GetTransform().Position();
    // x and z keep the values the parent gives them: 2 * 1 = 2 and 2 * 3 = 6.
    EXPECT_NEAR(world.x, 2.0f, 1e-4f);
    EXPECT_NEAR(world.y, 1.0f, 1e-4f);
    EXPECT_NEAR(world.z, 6.0f, 1e-4f);
}

TEST_F(TransformTweensTest, LocalMoveAndScaleYTouchOnlyWhatTheyName) {
    auto& t = Make("T").GetTransform();
    t.SetLocalScale({3.0f, 1.0f, 4.0f});
    TransformTweens::LocalMove(t, {2.0f, 0.0f, -2.0f}, 1.0f).SetEase(Ease::Linear);
    TransformTweens::ScaleY(t, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tenths(2);
    EXPECT_NEAR(t.LocalPosition().x, 0.4f, 1e-5f);
    EXPECT_NEAR(t.LocalPosition().z, -0.4f, 1e-5f);
    // 0.2 s of 0.5 s is 0.4 of the way from 1 to 0, which leaves 0.6.
    EXPECT_NEAR(t.LocalScale().y, 0.6f, 1e-5f);
    Tenths(8);
    EXPECT_EQ(t.LocalScale(), glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(t.LocalPosition(), glm::vec3(2.0f, 0.0f, -2.0f));
    // Both tweens have ended by now, so there is nothing left to kill for this transform.
    EXPECT_EQ(tweens().Kill(t), 0);
}

}  // namespace
