/*
 * Flies homing rockets through the physics simulation and checks their steering, their ways of
 * ending and their return to the pool, then a launcher's salvo. Fire takes a rocket from the pool,
 * places it and launches it; the test then steps frames and reads the rocket, the pool counts, the
 * missile list and the number of "Boom" roots. These must agree: a rocket in flight is listed as a
 * missile, and one that has ended is inactive, unlisted and back in the pool exactly once. The
 * salvo test uses the launcher prototype instead and spots new rockets through the missile list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "combat/MissileTestContent.h"
#include "combat/Missiles.h"
#include "combat/PoolOfPrototype.h"
#include "combat/Rocket.h"
#include "combat/RocketLauncher.h"
#include "data/DamageData.h"
#include "data/HomingData.h"
#include "data/ShootData.h"
#include "data/ValueData.h"
#include "platform/core/Math3D.h"
#include "platform/physics/Rigidbody.h"

using railguard::DamageData;
using railguard::HomingData;
using railguard::Missiles;
using railguard::Rocket;
using railguard::RocketBase;
using railguard::Team;

namespace {

// Guards against NaN, which a rotation built from a zero-length or degenerate direction can
// contain and which ordinary angle comparisons would report badly.
bool Finite(glm::quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The rotation speed is in degrees per second: the turning test multiplies it by the tick to bound
// the angle of one step.
HomingData Homing(float speed, float rotationSpeed) {
    HomingData homing;
    combattest::SetField(homing, "speed", speed);
    combattest::SetField(homing, "rotationSpeed", rotationSpeed);
    return homing;
}

// Equal bounds, as in Fire's 5 to 5, fix the roll, so a single hit takes a unit from 100 to
// exactly 95.
DamageData Damage(int min, int max) {
    return DamageData(railguard::Range{min, max}, railguard::DamageType::Physical);
}

// Rockets come from a pool of the content's prototype, as a launcher's do; one frame is one
// physics step.
class RocketTest : public combattest::MissileFixture {
protected:
    void SetUp() override {
        MissileFixture::SetUp();
        pool = railguard::MakePoolOfPrototype<RocketBase>(engine(), content.Get("prototypes/Rocket"));
    }

    Rocket& Fire(glm::vec3 position, glm::vec3 forward, railguard::ITargetable* target, HomingData homing,
                 glm::vec3 velocity) {
        // The pool may hand back a rocket that has flown before, so position, rotation and team
        // are set again before Launch.
        auto& rocket = dynamic_cast<Rocket&>(pool->Get());
        rocket.GetTransform().SetPosition(position);
        rocket.GetTransform().SetRotation(platform::Math3D::LookRotation(forward));
        rocket.SetTeam(Team(2));
        rocket.Launch(target, Damage(5, 5), homing, velocity);
        return rocket;
    }

    std::shared_ptr<platform::ObjectPool<RocketBase>> pool;
};

TEST_F(RocketTest, ARocketTurnsAtItsRateTowardItsTargetAtItsSpeedAndHitsIt) {
    // The target lies 45 degrees off the rocket's heading, so the rocket has a long turn to make
    // and its rate limit shows.
    railguard::Unit& target = MakeUnit({12, 0, 12}, Team(1), 100.0f, {2, 2, 2});
    Rocket& rocket = Fire({0, 0, 0}, {0, 0, 1}, &target, Homing(10, 45), {0, 0, 10});
    EXPECT_EQ(Missiles::CurrentMissiles().size(), 1u) << "a rocket out is a missile";

    glm::quat last = rocket.GetTransform().Rotation();
    for (int i = 0; i < 20; ++i) {
        Step(kTick);
        const glm::quat now = rocket.GetTransform().Rotation();
        // The 0.02 degrees on top of one tick's turn absorb rounding in the quaternion angle.
        EXPECT_LE(platform::Math3D::Angle(last, now), 45.0f * kTick + 0.02f) << "step " << i;
        last = now;
        const auto* body = rocket.GetComponent<platform::Rigidbody>();
        EXPECT_NEAR(glm::length(body->Velocity()), 10.0f, 1e-3f);
    }
    // Asks for more than 18 ticks' worth of turning out of 20 steps, which leaves a little room
    // for a late start and rounding. Without this lower bound a rocket that never turned would
    // pass the loop above.
    EXPECT_GT(platform::Math3D::Angle(platform::Math3D::LookRotation({0, 0, 1}), last), 45.0f * kTick * 18)
        << "it kept turning at its rate";

    Frames(100, kTick);
    EXPECT_FLOAT_EQ(target.HealthData()->CurrentValue(), 95.0f) << "it reached the target";
    EXPECT_FALSE(rocket.GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool->CountInactive(), 1);
    EXPECT_TRUE(Missiles::CurrentMissiles().empty());
    EXPECT_EQ(CountRoots("Boom"), 1);
}

TEST_F(RocketTest, ARocketWhoseTargetDiesFliesStraightOnUntilItsLifetimeRunsOut) {
    railguard::Unit& target = MakeUnit({0, 0, 50}, Team(1));
    // Launched along +x while the target lies along +z, so the rocket is still turning when the
    // target dies and a failure to stop steering would show.
    Rocket& rocket = Fire({0, 0, 0}, {1, 0, 0}, &target, Homing(8, 30), {8, 0, 0});
    Frames(10, kTick);
    target.Kill();
    // One step lets the rocket react to the death before its velocity and heading are taken as the
    // baseline.
    Step(kTick);
    const glm::vec3 velocity = rocket.GetComponent<platform::Rigidbody>()->Velocity();
    const glm::vec3 forward = rocket.GetTransform().Forward();
    Frames(50, kTick);
    EXPECT_LT(glm::distance(rocket.GetComponent<platform::Rigidbody>()->Velocity(), velocity), 1e-4f);
    EXPECT_GT(glm::dot(rocket.GetTransform().Forward(), forward), 0.9999f);

    // Together with the frames above this makes 161 steps in flight, enough to outlast the
    // lifetime.
    Frames(100, kTick);
    EXPECT_FALSE(rocket.GetSceneObject().ActiveSelf()) << "out for longer than its 3 s";
    EXPECT_GT(rocket.CurrentLifeTime(), rocket.lifetime);
    EXPECT_FALSE(rocket.GetComponentInChildren<platform::ParticleSystem>(true)->IsEmitting());
    EXPECT_EQ(pool->CountInactive(), 1);
    EXPECT_TRUE(Missiles::CurrentMissiles().empty());
    EXPECT_EQ(CountRoots("Boom"), 0) << "a timeout leaves no explosion";
}

TEST_F(RocketTest, AStandingOrVerticalRocketWithoutTargetKeepsAFiniteRotation) {
    const glm::quat turned = platform::Math3D::Euler({10, 20, 30});
    Rocket& still = Fire({0, 0, 0}, {0, 0, 1}, nullptr, Homing(0, 0), {0, 0, 0});
    // Set after the launch so that the rotation to be kept differs from the one Fire gave. With
    // zero velocity there is no direction of travel to face.
    still.GetTransform().SetRotation(turned);
    Frames(3, kTick);
    EXPECT_TRUE(Finite(still.GetTransform().Rotation()));
    EXPECT_LT(platform::Math3D::Angle(still.GetTransform().Rotation(), turned), 1e-3f)
        << "keeps its rotation";

    // Straight up and straight down are parallel to the usual up vector, where a look rotation has
    // no unique roll and a careless one breaks down.
    for (glm::vec3 velocity : {glm::vec3(0, 20, 0), glm::vec3(0, -20, 0)}) {
        Rocket& vertical = Fire({5, 50, 0}, {0, 0, 1}, nullptr, Homing(20, 90), velocity);
        Frames(3, kTick);
        ASSERT_TRUE(Finite(vertical.GetTransform().Rotation())) << velocity.y;
        // A dot product above 0.999 allows a deviation of roughly 2.6 degrees.
        EXPECT_GT(glm::dot(vertical.GetTransform().Forward(), glm::normalize(velocity)), 0.999f);
        vertical.Destroy();
    }
}

TEST_F(RocketTest, AHitATimeoutAndAKillInOneFrameReturnTheRocketOnce) {
    // The wall is centred 0.6 ahead and 1 deep, so its near face is just 0.1 from the rocket's
    // origin and is reached at once.
    railguard::Unit& wall = MakeUnit({0, 0, 0.6f}, Team(1), 100.0f, {4, 4, 1});
    Rocket& rocket = Fire({0, 0, 0}, {0, 0, 1}, nullptr, Homing(10, 0), {0, 0, 10});
    // Short enough for the timeout to fall due in the same step as the hit.
    rocket.lifetime = 0.01f;
    Step(kTick);
    EXPECT_FLOAT_EQ(wall.HealthData()->CurrentValue(), 95.0f) << "it hit";
    EXPECT_TRUE(rocket.IsDead());
    rocket.Kill();
    rocket.Destroy();
    // Hit, timeout, Kill and Destroy all try to end one flight; returning the rocket more than
    // once would spoil this count or let the pool hand it out twice.
    EXPECT_EQ(pool->CountInactive(), 1);
    EXPECT_EQ(pool->CountAll(), 1);
    EXPECT_TRUE(Missiles::CurrentMissiles().empty());
    // At most one, since a hit leaves an explosion and a timeout does not; the check leaves open
    // which of them ended the flight.
    EXPECT_LE(CountRoots("Boom"), 1);

    Rocket& again = Fire({0, 10, 0}, {0, 0, 1}, nullptr, Homing(1, 0), {0, 0, 1});
    EXPECT_EQ(&again, &rocket) << "re-used from the pool";
    EXPECT_FALSE(again.IsDead());
    // No step has run since the relaunch, so the time must have been cleared by the relaunch
    // itself and not carried over.
    EXPECT_FLOAT_EQ(again.CurrentLifeTime(), 0.0f);
    EXPECT_EQ(Missiles::CurrentMissiles().size(), 1u);
    // The streamed front() is evaluated only if the check fails, and then the list has an entry.
    EXPECT_TRUE(logCapture.errors.empty()) << logCapture.errors.front();
}

TEST_F(RocketTest, ARocketShotDownExplodesWhereItIsAndGoesBackToThePool) {
    Rocket& rocket = Fire({0, 3, 0}, {0, 0, 1}, nullptr, Homing(5, 0), {0, 0, 5});
    Step(kTick);
    rocket.Kill();
    EXPECT_TRUE(rocket.IsDead());
    EXPECT_FALSE(rocket.GetSceneObject().ActiveSelf());
    EXPECT_EQ(CountRoots("Boom"), 1);
    // The rocket is already inactive in the pool here, so another explosion or another return
    // would be wrong.
    rocket.Kill();
    EXPECT_EQ(CountRoots("Boom"), 1) << "a second kill does nothing";
    EXPECT_EQ(pool->CountInactive(), 1);
}

// The launcher's salvo: after the delay a burst of three rockets, one per burst interval from
// alternating rails, every one sent after the salvo's target; ready again after the interval.
TEST_F(RocketTest, ALauncherSalvoBurstsFromAlternatingRailsAtOneTarget) {
    auto shootData = std::make_shared<railguard::RocketLauncherShootData>();
    combattest::SetField(*shootData, "shotDelay", 0.5f);
    combattest::SetField(*shootData, "shotInterval", 1.0f);
    combattest::SetField(*shootData, "burstCount", 3);
    combattest::SetField(*shootData, "burstInterval", 0.1f);
    combattest::SetField(*shootData, "homingData", Homing(12, 60));
    auto& launcher = content.Get("prototypes/Launcher").Instantiate<railguard::RocketLauncher>(engine());
    const DamageData record = Damage(1, 9);
    launcher.Init(Team(2), record, shootData);
    // Far enough that no rocket arrives during the test: at speed 12 the 2.5 s of the loop cover
    // at most 30 of the 200 units. The missile list therefore only grows, which the indexing below
    // depends on.
    railguard::Unit& target = MakeUnit({0, 0, 200}, Team(1));

    launcher.Shoot(target);
    EXPECT_FALSE(launcher.IsReady());
    std::vector<float> launchTimes;
    std::vector<float> launchX;
    float time = 0.0f;
    std::size_t seen = 0;
    // A salvo nominally takes 0.5 + 0.1 + 0.1 + 1.0 = 1.7 s plus a frame or so per wait; 2.5 s
    // merely ends the loop if the launcher never gets ready.
    while (time < 2.5f) {
        Step(kTick);
        time += kTick;
        const auto& missiles = Missiles::CurrentMissiles();
        // Entries before seen were handled in earlier steps, so a rocket is recorded in the step
        // it appears, while its x still tells which rail it left.
        for (; seen < missiles.size(); ++seen) {
            auto* rocket = dynamic_cast<Rocket*>(missiles[seen]);
            ASSERT_NE(rocket, nullptr);
            launchTimes.push_back(time);
            launchX.push_back(rocket->GetTransform().Position().x);
            EXPECT_EQ(rocket->Target(), &target);
            EXPECT_EQ(rocket->Team(), Team(2));
            EXPECT_FLOAT_EQ(rocket->HomingData().Speed(), 12.0f);
            EXPECT_FALSE(rocket->Damage().ResultDamage()) << "an unrolled copy of its own";
        }
        if (launcher.IsReady()) {
            break;
        }
    }
    ASSERT_EQ(launchTimes.size(), 3u);
    // Each wait ends on the first frame after its time, so it may run a frame long.
    EXPECT_NEAR(launchTimes[0], 0.5f + kTick, kTick * 1.5f);
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(launchTimes[i] - launchTimes[i - 1], 0.1f + kTick, kTick * 1.5f) << i;
    }
    EXPECT_LT(launchX[0], 0.0f);
    EXPECT_GT(launchX[1], 0.0f) << "rails alternate";
    EXPECT_LT(launchX[2], 0.0f);
    EXPECT_NEAR(time - launchTimes[2], 1.0f + kTick, kTick * 1.5f) << "ready after the closing interval";
    EXPECT_TRUE(launcher.GetComponentInChildren<platform::ParticleSystem>(true)->IsPlaying())
        << "rail 0 flashed";

    launcher.Shoot(target);
    // The 60 frames have to cover the 0.5 s delay and the two burst intervals, so that the second
    // salvo is complete.
    Frames(60, kTick);
    ASSERT_EQ(Missiles::CurrentMissiles().size(), 6u);
    // Index 3 is the second salvo's first rocket, as the first salvo fills 0 to 2.
    const auto* next = dynamic_cast<Rocket*>(Missiles::CurrentMissiles()[3]);
    EXPECT_GT(next->GetTransform().Position().x, 0.0f) << "the next salvo goes on from rail 1";
    // The first salvo used rails 0, 1, 0 and the second 1, 0, 1, so after six shots the index is
    // back at 0.
    EXPECT_EQ(launcher.gunBarrel.currentGunBarrelShotIndex, 0);
}

}  // namespace
