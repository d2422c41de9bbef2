/*
 * Flies a homing missile through its stages in ticks of 0.02 s and checks what can be seen from
 * outside: stage, velocity, rotation, the hull's active state, the registry of current missiles
 * and the effects left behind. Tick counts are picked to land clearly inside a stage, so changing
 * the launch or climb time in the content means recounting them. Objects that may be destroyed
 * during a test are watched through a Ref, which turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "combat/HomingMissile.h"
#include "combat/MissileTestContent.h"
#include "combat/Missiles.h"
#include "data/DamageData.h"
#include "data/ValueData.h"
#include "platform/core/Math3D.h"
#include "platform/physics/Rigidbody.h"

using railguard::HomingMissile;
using railguard::HomingMissileStages;
using railguard::Missiles;
using railguard::Team;

namespace {

// A NaN in one component is enough to fail. Looking straight up is the case to watch, because a
// look direction parallel to the up axis leaves no sideways axis to build a rotation from.
bool Finite(glm::quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The content's missile: kicked up for 0.5 s, climbing for 1 s at 20 units/s² up to 15
// units/s, then chasing at 15 units/s turning 90 degrees a second.
class HomingMissileTest : public combattest::MissileFixture {
protected:
    // The team is set before the launch. The damage range of 7 to 7 makes a hit cost exactly 7,
    // and the target may be null.
    HomingMissile& LaunchAt(railguard::ITargetable* target) {
        auto& missile = content.Get("prototypes/Missile").Instantiate<HomingMissile>(engine());
        missile.SetTeam(Team(2));
        missile.Launch(railguard::DamageData(railguard::Range{7, 7}, railguard::DamageType::Physical),
                       target);
        return missile;
    }

    static glm::vec3 Velocity(HomingMissile& missile) {
        return missile.GetComponent<platform::Rigidbody>()->Velocity();
    }
    static bool HullActive(HomingMissile& missile) {
        return missile.GetTransform().Find("Hull")->GetSceneObject().ActiveSelf();
    }
};

TEST_F(HomingMissileTest, AMissileIsThrownUpThenClimbsStraightUpThenChasesItsTarget) {
    railguard::Unit& target = MakeUnit({0, 10, 40}, Team(1), 100.0f, {3, 3, 3});
    HomingMissile& missile = LaunchAt(&target);

    EXPECT_EQ(missile.Stage(), HomingMissileStages::Launch);
    Frames(5, kTick);
    EXPECT_EQ(missile.Stage(), HomingMissileStages::Launch);
    EXPECT_TRUE(Missiles::CurrentMissiles().empty()) << "not yet a target for the missile defence";
    EXPECT_FALSE(HullActive(missile)) << "cannot hit anything yet";
    // After 5 ticks, 0.1 s, gravity of 10 has taken 1 off the upward 6, so about 5 is left.
    EXPECT_NEAR(Velocity(missile).z, 2.0f, 1e-3f);
    EXPECT_NEAR(Velocity(missile).y, 6.0f - 10.0f * 5 * kTick, 0.3f) << "thrown up, falling back";

    // 27 ticks make 0.54 s, just past the launch time of 0.5 s.
    Frames(22, kTick);
    ASSERT_EQ(missile.Stage(), HomingMissileStages::FlyUp);
    EXPECT_EQ(Missiles::CurrentMissiles().size(), 1u);
    EXPECT_TRUE(HullActive(missile));
    EXPECT_TRUE(missile.GetTransform()
                    .Find("Fire")
                    ->GetSceneObject()
                    .GetComponent<platform::ParticleSystem>()
                    ->IsPlaying());
    float lastSpeed = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Step(kTick);
        const glm::vec3 v = Velocity(missile);
        EXPECT_NEAR(v.x, 0.0f, 1e-4f);
        EXPECT_NEAR(v.z, 0.0f, 1e-4f) << "straight up";
        // Speed may stay level once the limit is reached, but it must not drop during the climb.
        EXPECT_GE(v.y, lastSpeed);
        lastSpeed = v.y;
        ASSERT_TRUE(Finite(missile.GetTransform().Rotation())) << "climbing vertically, step " << i;
    }
    EXPECT_GT(glm::dot(missile.GetTransform().Forward(), glm::vec3(0, 1, 0)), 0.999f)
        << "looks along its climb";
    Frames(15, kTick);
    // One tick adds 20 * 0.02 = 0.4, so the speed may pass 15 by a single tick's gain.
    EXPECT_LE(Velocity(missile).y, 15.0f + 20.0f * kTick + 1e-3f) << "tops out at its speed";

    // 87 ticks, or 1.74 s, have now passed, beyond the 1.5 s of launch and climb.
    Frames(25, kTick);
    ASSERT_EQ(missile.Stage(), HomingMissileStages::ChaseTarget);
    const glm::quat before = missile.GetTransform().Rotation();
    Frames(5, kTick);
    EXPECT_NEAR(glm::length(Velocity(missile)), 15.0f, 1e-3f);
    const float turned = platform::Math3D::Angle(before, missile.GetTransform().Rotation());
    // A tick turns at most 1.8 degrees, so 5 ticks make 9. The bounds of 5.4 and 10.8 leave room
    // for a tick more or less.
    EXPECT_GT(turned, 90.0f * kTick * 3);
    EXPECT_LE(turned, 90.0f * kTick * 6 + 0.05f);

    platform::Ref<HomingMissile> flying = &missile;
    // 6 seconds at 15 units/s cover far more than the 40 or so units to the target.
    Frames(300, kTick);
    EXPECT_FLOAT_EQ(target.HealthData()->CurrentValue(), 93.0f) << "it reached its target";
    EXPECT_FALSE(flying) << "destroyed, not pooled";
    EXPECT_TRUE(Missiles::CurrentMissiles().empty());
    EXPECT_EQ(CountRoots("Boom"), 1);
}

TEST_F(HomingMissileTest, AMissileWhoseTargetDiesKeepsClimbingThenCoasts) {
    railguard::Unit& target = MakeUnit({0, 10, 40}, Team(1));
    HomingMissile& missile = LaunchAt(&target);
    Frames(30, kTick);
    ASSERT_EQ(missile.Stage(), HomingMissileStages::FlyUp);
    // The target dies during the climb, so the chase later begins with nothing to steer towards.
    target.Kill();
    Frames(10, kTick);
    EXPECT_GT(Velocity(missile).y, 5.0f) << "still climbing";
    Frames(60, kTick);
    ASSERT_EQ(missile.Stage(), HomingMissileStages::ChaseTarget);
    const glm::vec3 velocity = Velocity(missile);
    const glm::quat rotation = missile.GetTransform().Rotation();
    Frames(20, kTick);
    EXPECT_LT(glm::distance(Velocity(missile), velocity), 1e-4f) << "flies on with its last velocity";
    EXPECT_LT(platform::Math3D::Angle(missile.GetTransform().Rotation(), rotation), 1e-2f);
    EXPECT_TRUE(Finite(missile.GetTransform().Rotation()));
}

TEST_F(HomingMissileTest, AMissileShotDownExplodesOnceAndLeavesTheRegistry) {
    HomingMissile& missile = LaunchAt(nullptr);
    Frames(30, kTick);
    ASSERT_EQ(Missiles::CurrentMissiles().size(), 1u);
    platform::Ref<HomingMissile> ref = &missile;
    missile.Kill();
    // The second kill must not spawn another explosion. The missile can still be asked whether it
    // is dead, since it goes away only with the next step.
    missile.Kill();
    EXPECT_TRUE(missile.IsDead());
    EXPECT_EQ(CountRoots("Boom"), 1);
    Step(kTick);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Missiles::CurrentMissiles().empty());
}

TEST_F(HomingMissileTest, AMissileThatHitsLeavesItsSmokeBehindForTwoSeconds) {
    // The underside of the roof is at 2.75. The throw peaks near 1.8, so the hull is still below
    // the roof when it is switched on and meets it while climbing.
    railguard::Unit& roof = MakeUnit({0, 3, 0}, Team(1), 100.0f, {6, 0.5f, 6});
    HomingMissile& missile = LaunchAt(&roof);
    platform::Ref<platform::ParticleSystem> smoke =
        missile.GetTransform().Find("Smoke")->GetSceneObject().GetComponent<platform::ParticleSystem>();
    int frames = 0;
    // The limit of 100 ticks ends the loop if the missile misses; the check after it then fails.
    while (roof.HealthData()->CurrentValue() == 100.0f && frames < 100) {
        Step(kTick);
        ++frames;
    }
    EXPECT_FLOAT_EQ(roof.HealthData()->CurrentValue(), 93.0f) << "it climbed into the roof";
    ASSERT_TRUE(smoke);
    EXPECT_EQ(smoke->GetTransform().Parent(), nullptr) << "left where the missile was";
    Step(kTick);
    EXPECT_TRUE(Missiles::CurrentMissiles().empty());
    // 91 ticks after the hit are 1.82 s and the smoke must remain; 111 ticks are 2.22 s and it
    // must be gone.
    Frames(90, kTick);
    EXPECT_TRUE(smoke);
    Frames(20, kTick);
    EXPECT_FALSE(smoke);
}

}  // namespace
