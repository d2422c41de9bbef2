/*
 * Runs a complete missile defence module against rockets and homing missiles and checks whom it
 * targets, when its beam is on and what becomes of the target. The finder picks a missile, the
 * turret turns to it, and the system holds its laser on it until the destroy duration has passed
 * and the missile dies. The tests advance the engine frame by frame and read the finder's target,
 * the shooting flag and the laser's points. They also cover targets that are lost before the beam
 * finishes: by leaving range, by another system's kill or while the module is idle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "combat/AntiMissileModule.h"
#include "combat/AntiMissileSystem.h"
#include "combat/HomingMissile.h"
#include "combat/MissileTargetFinder.h"
#include "combat/MissileTestContent.h"
#include "combat/Missiles.h"
#include "combat/PoolOfPrototype.h"
#include "combat/Rocket.h"
#include "data/DamageData.h"
#include "data/ModuleTemplates.h"
#include "data/ValueData.h"
#include "platform/core/Math3D.h"
#include "platform/render/LineRenderer.h"

using railguard::AntiMissileSystem;
using railguard::Missiles;
using railguard::Rocket;
using railguard::RocketBase;
using railguard::Team;

namespace {

// A missile defence module of the player's side at the origin, wired by its module from its
// data, with a quick turret, and enemy and friendly rockets standing in the air around it.
class AntiMissileSystemTest : public combattest::MissileFixture {
protected:
    // The rockets come from a pool, so a killed one is expected to go inactive and be counted
    // there instead of being destroyed.
    void SetUp() override {
        MissileFixture::SetUp();
        rockets = railguard::MakePoolOfPrototype<RocketBase>(engine(), content.Get("prototypes/Rocket"));
    }

    // Builds the object tree, connects the parts, and only then passes the data to the module and
    // starts the fight. Each call overwrites the fixture's pointers, so a test with two defences
    // must save the first one's system and laser before making the second.
    void MakeDefence(float range, float destroyDuration, glm::vec3 position = {0, 0, 0}) {
        platform::SceneObject& root = Make("Defence");
        root.GetTransform().SetPosition(position);
        platform::SceneObject& turret = Make("Tower", &root);
        platform::SceneObject& muzzle = Make("Muzzle", &turret);
        auto& unit = root.AddComponent<railguard::Unit>();
        unit.targetPoint = &root.GetTransform();
        tower = &turret.AddComponent<railguard::Tower>();
        tower->muzzle = &muzzle.GetTransform();
        // Speeds this high take turning time out of the tests, and the muzzle scope lets the
        // barrel point at any height.
        tower->towerSpeed = 100000.0f;
        tower->muzzleSpeed = 100000.0f;
        tower->muzzleScope = {-90.0f, 90.0f};
        finder = &root.AddComponent<railguard::MissileTargetFinder>();
        laser = &muzzle.AddComponent<platform::LineRenderer>();
        system = &root.AddComponent<AntiMissileSystem>();
        system->gunBarrel.shotSource = &muzzle.GetTransform();
        system->laser = laser;
        machine = &root.AddComponent<railguard::GunStateMachine>();
        auto& module = root.AddComponent<railguard::AntiMissileModule>();
        module.unit = &unit;
        module.gun = system;
        module.tower = tower;
        module.targetFinder = finder;
        module.stateMachine = machine;

        railguard::AntiMissileModuleTemplate templateData;
        combattest::SetField(templateData, "range", range);
        combattest::SetField(templateData, "destroyDuration", destroyDuration);
        combattest::SetField(templateData, "healthData", railguard::ValueData(50.0f, 50.0f));
        // The template makes the data for team 1, so rockets of team 2 are enemies and those of
        // team 1 are friendly.
        auto data =
            std::dynamic_pointer_cast<railguard::AntiMissileModuleData>(templateData.GetData(Team(1)));
        module.Init(data);
        // The machine has to be running before it is sent to the fighting state.
        machine->Run();
        machine->ToFightState();
    }

    // Launches with zero velocity, so the rocket stays where it was put and distances in the tests
    // remain exact. Position and team are set before the launch.
    Rocket& StandingRocket(glm::vec3 position, Team team) {
        auto& rocket = dynamic_cast<Rocket&>(rockets->Get());
        rocket.GetTransform().SetPosition(position);
        rocket.SetTeam(team);
        rocket.Launch(nullptr, railguard::DamageData(), railguard::HomingData(), glm::vec3(0.0f));
        return rocket;
    }

    // A lit beam has exactly two points; with any other number the length reads as zero, so a
    // check for a positive length also proves that the beam is on.
    float LaserLength() const {
        return laser->PositionCount() == 2 ? glm::distance(laser->positions[0], laser->positions[1]) : 0.0f;
    }

    std::shared_ptr<platform::ObjectPool<RocketBase>> rockets;
    railguard::Tower* tower = nullptr;
    railguard::MissileTargetFinder* finder = nullptr;
    platform::LineRenderer* laser = nullptr;
    AntiMissileSystem* system = nullptr;
    railguard::GunStateMachine* machine = nullptr;
};

TEST_F(AntiMissileSystemTest, ItPaintsAndDestroysTheNearestEnemyMissileInRangeThenTheNext) {
    // Distances from the origin are 8 for far, 3 for friendly, 5 for near (a 3-4-5 triangle) and
    // 30 for beyond. The friendly rocket is the closest of all, so picking by distance alone would
    // fail, and beyond lies outside the range of 20.
    Rocket& far = StandingRocket({0, 0, 8}, Team(2));
    Rocket& friendly = StandingRocket({0, 0, 3}, Team(1));
    Rocket& near = StandingRocket({-3, 0, 4}, Team(2));
    Rocket& beyond = StandingRocket({0, 0, 30}, Team(2));
    MakeDefence(20.0f, 0.5f);
    EXPECT_EQ(system->DestroyDuration(), 0.5f);

    Frames(3, kTick);
    ASSERT_EQ(finder->Target(), &near) << "the nearest enemy in range";
    EXPECT_TRUE(system->IsShooting());
    EXPECT_NEAR(LaserLength(), 5.0f, 1e-3f) << "the beam reaches the painted missile";

    Frames(25, kTick);
    EXPECT_TRUE(near.IsDead());
    EXPECT_FALSE(near.GetSceneObject().ActiveSelf()) << "back in its pool";
    // A dead missile must also leave the shared list of current missiles, or a finder could pick
    // it again.
    EXPECT_EQ(std::count(Missiles::CurrentMissiles().begin(), Missiles::CurrentMissiles().end(), &near), 0);
    EXPECT_EQ(CountRoots("Boom"), 1);

    Frames(3, kTick);
    EXPECT_EQ(finder->Target(), &far) << "the dead one forgotten, the next picked";
    EXPECT_NEAR(LaserLength(), 8.0f, 1e-3f);
    Frames(30, kTick);
    EXPECT_TRUE(far.IsDead());
    EXPECT_FALSE(friendly.IsDead());
    EXPECT_FALSE(beyond.IsDead());
    // With only the friendly and the distant rocket left, the system has no target and must switch
    // its beam off.
    Frames(3, kTick);
    EXPECT_FALSE(finder->HasTarget());
    EXPECT_FALSE(system->IsShooting());
    EXPECT_EQ(laser->PositionCount(), 0);
}

TEST_F(AntiMissileSystemTest, AMissileThatLeavesRangeWhilePaintedEscapes) {
    MakeDefence(20.0f, 1.0f);
    auto& rocket = dynamic_cast<Rocket&>(rockets->Get());
    rocket.GetTransform().SetPosition({0, 0, 15});
    rocket.SetTeam(Team(2));
    // From z = 15 at 10 units a second the rocket passes the range of 20 after half a second,
    // while the beam would need a full second to destroy it.
    rocket.Launch(nullptr, railguard::DamageData(), railguard::HomingData(), {0, 0, 10});
    Frames(3, kTick);
    ASSERT_TRUE(system->IsShooting());
    Frames(50, kTick);
    EXPECT_FALSE(rocket.IsDead()) << "out of range before the beam finished";
    EXPECT_TRUE(rocket.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(system->IsShooting());
    EXPECT_EQ(laser->PositionCount(), 0);
    EXPECT_FALSE(finder->HasTarget());
}

TEST_F(AntiMissileSystemTest, OfTwoSystemsPaintingOneMissileTheFirstToFinishKillsItAndTheOtherStops) {
    Rocket& rocket = StandingRocket({0, 0, 6}, Team(2));
    MakeDefence(20.0f, 1.0f, {2, 0, 0});
    // The next MakeDefence replaces system and laser, so the slower system's pointers are kept
    // here.
    AntiMissileSystem* slow = system;
    platform::LineRenderer* slowLaser = laser;
    MakeDefence(20.0f, 0.5f);
    Frames(3, kTick);
    ASSERT_TRUE(slow->IsShooting());
    ASSERT_TRUE(system->IsShooting());

    Frames(26, kTick);
    EXPECT_TRUE(rocket.IsDead());
    Frames(3, kTick);
    EXPECT_FALSE(slow->IsShooting()) << "the other forgot the dead missile and stopped";
    EXPECT_EQ(slowLaser->PositionCount(), 0);
    Frames(30, kTick);
    EXPECT_EQ(CountRoots("Boom"), 1) << "killed once";
    // A rocket handed back by both systems would spoil this count, the single explosion above or
    // the empty error log below.
    EXPECT_EQ(rockets->CountInactive(), 1);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(logCapture.errors.empty()) << logCapture.errors.front();
}

// A homing missile is destroyed, not pooled. A system that went idle while painting one still
// holds it in its finder; once the missile is gone the fight resumes reading it as gone.
TEST_F(AntiMissileSystemTest, AMissileDestroyedWhileTheSystemIsIdleReadsAsGoneWhenTheFightResumes) {
    auto& missile = content.Get("prototypes/Missile").Instantiate<railguard::HomingMissile>(engine());
    missile.GetTransform().SetPosition({0, 0, 6});
    missile.SetTeam(Team(2));
    missile.Launch(railguard::DamageData(), nullptr);
    // The ten-second duration keeps the missile alive through the 30 frames, and the wide range
    // leaves it room to move.
    MakeDefence(40.0f, 10.0f);
    Frames(30, kTick);
    ASSERT_EQ(finder->Target(), &missile);
    ASSERT_TRUE(system->IsShooting());

    // Going idle ends the shot and clears the beam but leaves the finder's target in place, which
    // sets up the case of a target that dies unwatched.
    machine->ToIdleState();
    Step(kTick);
    EXPECT_FALSE(system->IsShooting());
    EXPECT_EQ(laser->PositionCount(), 0);
    ASSERT_TRUE(finder->HasTarget()) << "idle forgets nothing";

    missile.Kill();
    Frames(2, kTick);
    // The machine is still idle, so no fighting state has cleared the target; the finder itself
    // has to report a destroyed missile as no target.
    EXPECT_FALSE(finder->HasTarget()) << "destroyed";
    EXPECT_FALSE(finder->InRange());
    EXPECT_TRUE(Missiles::CurrentMissiles().empty());

    machine->ToFightState();
    Frames(3, kTick);
    EXPECT_FALSE(system->IsShooting());
    EXPECT_EQ(laser->PositionCount(), 0);

    Rocket& next = StandingRocket({0, 0, 10}, Team(2));
    Frames(2, kTick);
    EXPECT_EQ(finder->Target(), &next) << "the fight goes on with a new missile";
    EXPECT_TRUE(system->IsShooting());
    EXPECT_TRUE(logCapture.errors.empty()) << logCapture.errors.front();
}

}  // namespace
