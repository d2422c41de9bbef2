#include <gtest/gtest.h>

#include <cmath>

#include "combat/Tower.h"
#include "support/EngineFixture.h"
#include "world/Utils.h"

using railguard::Scope;
using railguard::Tower;

namespace {

// A module body (turned, to show yaw is taken in its frame) carrying a tower with a muzzle,
// and a target to aim at. Frames last 0.1 s so speeds read as degrees per frame × 10.
class TowerTest : public testsupport::EngineFixture {
protected:
    static constexpr float kTick = 0.1f;

    void SetUp() override {
        body = &Make("Body");
        body->GetTransform().SetEulerAngles({0, 90, 0});
        tower = &Make("Tower", body).AddComponent<Tower>();
        muzzleObject = &Make("Muzzle", &tower->GetSceneObject());
        tower->muzzle = &muzzleObject->GetTransform();
        target = &Make("Target").GetTransform();
        Step(kTick);
    }

    // The body looks along world +x; "ahead", "right" and "up" are in its frame.
    void PlaceTarget(float ahead, float right, float up) { target->SetPosition({ahead, up, -right}); }
    float Yaw() const { return railguard::Utils::DegTo180(tower->GetTransform().LocalEulerAngles().y); }
    float Pitch() const {
        return railguard::Utils::DegTo180(muzzleObject->GetTransform().LocalEulerAngles().x);
    }
    // Each FocusOn turns by one frame's step.
    void Focus(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step(kTick);
            tower->FocusOn(target, {});
        }
    }

    platform::SceneObject* body = nullptr;
    platform::SceneObject* muzzleObject = nullptr;
    Tower* tower = nullptr;
    platform::Transform* target = nullptr;
};

TEST_F(TowerTest, StepsTowardATargetOnTheRightAtItsSpeed) {
    tower->towerSpeed = 100.0f;  // 10 degrees a frame
    PlaceTarget(10, 10, 0);      // 45 degrees right
    Focus();
    EXPECT_NEAR(Yaw(), 10.0f, 1e-3f);
    Focus(3);
    EXPECT_NEAR(Yaw(), 40.0f, 1e-3f);
    Focus();
    EXPECT_NEAR(Yaw(), 45.0f, 1e-3f) << "the last step lands on the goal";
    EXPECT_TRUE(tower->CheckFocus(target, {}));
    tower->FocusOn(nullptr, {});
    EXPECT_NEAR(Yaw(), 35.0f, 1e-3f) << "no target: toward the rest pose";
}

TEST_F(TowerTest, WithSpeedZeroItNeverTurns) {
    PlaceTarget(0, 10, 10);
    tower->muzzleScope = Scope(0, 90);
    Focus(10);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
    EXPECT_NEAR(Pitch(), 0.0f, 1e-4f);
}

TEST_F(TowerTest, YawDoesNotWrapAroundBehind) {
    tower->towerSpeed = 1000.0f;
    PlaceTarget(-10, 1.7632698f, 0);  // 170 degrees right
    Focus(2);
    ASSERT_NEAR(Yaw(), 170.0f, 1e-2f);
    tower->towerSpeed = 100.0f;
    PlaceTarget(-10, -1.7632698f, 0);  // 170 degrees left
    Focus();
    EXPECT_NEAR(Yaw(), 160.0f, 1e-2f) << "back through 0, not on through 180";
    Focus(33);
    EXPECT_NEAR(Yaw(), -170.0f, 1e-2f);
}

TEST_F(TowerTest, GoalsAreClampedToTheScopes) {
    tower->towerSpeed = 1000.0f;
    tower->muzzleSpeed = 1000.0f;
    PlaceTarget(10, 10, 10);  // 45 right, 35 up
    Focus(2);
    EXPECT_NEAR(Pitch(), 0.0f, 1e-4f) << "default scopes keep the muzzle level";

    tower->towerScopes = Scope(-20, 30);  // the right-positive window is [-30, 20]
    tower->muzzleScope = Scope(5, 15);    // elevation 5 to 15: local pitch -15 to -5
    Focus(2);
    EXPECT_NEAR(Yaw(), 20.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), -15.0f, 1e-3f) << "a negative pitch raises the muzzle";
    EXPECT_GT(muzzleObject->GetTransform().Forward().y, 0.0f);

    PlaceTarget(10, -10, -10);  // left and below
    Focus(2);
    EXPECT_NEAR(Yaw(), -30.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), -5.0f, 1e-3f);
}

TEST_F(TowerTest, PitchFollowsTheTargetsElevation) {
    tower->muzzleSpeed = 1000.0f;
    tower->muzzleScope = Scope(-10, 60);
    PlaceTarget(10, 0, 10);  // 45 degrees up
    Focus(2);
    EXPECT_NEAR(Pitch(), -45.0f, 1e-2f);
    EXPECT_TRUE(tower->CheckFocus(target, {}));
}

TEST_F(TowerTest, CheckFocusComparesTheMuzzleWithTheThreshold) {
    struct Case {
        float right;
        bool aimed;
    };
    // Ten units ahead: tan(4.9°) and tan(5.1°) to the side.
    const Case cases[] = {{0.0f, true}, {0.8573f, true}, {0.8925f, false}};
    for (const Case& c : cases) {
        PlaceTarget(10, c.right, 0);
        EXPECT_EQ(tower->CheckFocus(target, {}), c.aimed) << c.right;
    }
    PlaceTarget(10, 0, 0);
    EXPECT_FALSE(tower->CheckFocus(target, {0, 5, 0})) << "the offset moves the aim point";
    EXPECT_FALSE(tower->CheckFocus(nullptr, {}));
    target->SetPosition(muzzleObject->GetTransform().Position());
    EXPECT_TRUE(tower->CheckFocus(target, {})) << "a target at the muzzle counts as aimed";
}

TEST_F(TowerTest, ASwitchedOffTowerNeitherTurnsNorCountsAsAimed) {
    tower->towerSpeed = 100.0f;
    PlaceTarget(10, 0, 0);
    tower->Enable(false);
    EXPECT_FALSE(tower->CheckFocus(target, {}));
    PlaceTarget(10, 10, 0);
    Focus(3);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
}

}  // namespace
