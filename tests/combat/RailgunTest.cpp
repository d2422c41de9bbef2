/*
 * Runs a railgun through whole firing cycles in simulated time and checks its aiming laser, its
 * ray and its readiness. SetUp wires gun, laser and line renderer by hand and gives them known
 * timings; a test then places units along +z, calls Shoot and steps the engine to chosen moments
 * with RunTo. Those moments count from the last clock reset, so a second shot needs the clock set
 * back to zero. Health lost is the evidence of who was struck.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/MissileTestContent.h"
#include "combat/Railgun.h"
#include "combat/RailgunLine.h"
#include "data/DamageData.h"
#include "data/ShootData.h"
#include "data/ValueData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"

using railguard::Railgun;
using railguard::Team;

namespace {

// A railgun of the player's side at the origin firing along +z, with a delay of 1 s, an
// interval of 3 s and a range of 50.
class RailgunTest : public combattest::MissileFixture {
protected:
    void SetUp() override {
        MissileFixture::SetUp();
        platform::SceneObject& root = Make("Railgun");
        platform::SceneObject& source = Make("Source", &root);
        line = &source.AddComponent<platform::LineRenderer>();
        laser = &source.AddComponent<railguard::RailgunLine>();
        laser->laser = line;
        laser->startColor = {1.0f, 0.2f, 0.2f, 0.8f};
        railgun = &root.AddComponent<Railgun>();
        railgun->shotSource = &source.GetTransform();
        railgun->laser = laser;
        auto shootData = std::make_shared<railguard::CannonShootData>();
        combattest::SetField(*shootData, "shotDelay", 1.0f);
        combattest::SetField(*shootData, "shotInterval", 3.0f);
        combattest::SetField(*shootData, "range", 50.0f);
        // The roll between 10 and 20 is left open, so the tests check bounds or compare one hit
        // with another instead of expecting an exact figure.
        railgun->Init(railguard::DamageData(railguard::Range{10, 20}, railguard::DamageType::Physical),
                      shootData);
    }

    // Steps until `seconds` have passed since the test's clock was last reset.
    void RunTo(float seconds) {
        // The 1e-4 slack keeps rounding in the summed ticks from costing an extra step. Goals are
        // absolute: RunTo(1.4f) after RunTo(1.1f) adds about 0.3 s, and a goal already passed runs
        // no step.
        while (clock < seconds - 1e-4f) {
            Step(kTick);
            clock += kTick;
        }
    }

    // Counts from 100, the health units here begin with; a unit started at another value would
    // give a wrong result.
    static float Lost(railguard::Unit& unit) { return 100.0f - unit.HealthData()->CurrentValue(); }

    platform::LineRenderer* line = nullptr;
    railguard::RailgunLine* laser = nullptr;
    Railgun* railgun = nullptr;
    float clock = 0.0f;
};

TEST_F(RailgunTest, AShotChargesWithItsLaserThenStrikesOnlyTheFirstThingOnItsLine) {
    railguard::Unit& near = MakeUnit({0, 0, 10}, Team(2));
    railguard::Unit& far = MakeUnit({0, 0, 20}, Team(2));
    railgun->Shoot(near);
    EXPECT_FALSE(railgun->IsReady());
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_FLOAT_EQ(line->positions[1].z, 50.0f) << "the aiming laser spans the range";

    RunTo(1.1f);
    // Alpha is the w component; 0.8 below is the alpha SetUp gave the laser, which the pulse must
    // not exceed.
    const float early = line->startColor.w;
    RunTo(1.4f);
    EXPECT_LT(early, line->startColor.w) << "the pulse fades in";
    EXPECT_LE(line->startColor.w, 0.8f);
    RunTo(1.7f);
    EXPECT_EQ(line->PositionCount(), 0) << "hidden before the shot";
    EXPECT_FLOAT_EQ(Lost(near), 0.0f) << "not yet";

    RunTo(1.95f);
    const float dealt = Lost(near);
    EXPECT_GE(dealt, 10.0f);
    EXPECT_LE(dealt, 20.0f);
    EXPECT_FLOAT_EQ(Lost(far), 0.0f) << "the nearer one stood in the way";

    // The 3 s interval runs from the strike at about 1.8 s, not from Shoot, which puts readiness
    // near 4.8 s.
    RunTo(4.7f);
    EXPECT_FALSE(railgun->IsReady());
    RunTo(5.0f);
    EXPECT_TRUE(railgun->IsReady()) << "about 4.8 s after Shoot";

    railgun->Shoot(near);
    clock = 0.0f;
    RunTo(2.0f);
    // If the first hit dealt 14, the total must now be 28; a fresh roll per shot would break this.
    EXPECT_FLOAT_EQ(Lost(near), 2.0f * dealt) << "every hit of one railgun deals the same amount";
    EXPECT_FLOAT_EQ(Lost(far), 0.0f);
}

TEST_F(RailgunTest, TheRayHasNoTeamTestAndStopsAtWhateverItStrikesFirst) {
    railguard::Unit& friendly = MakeUnit({0, 0, 5}, Team(1));
    railguard::Unit& enemy = MakeUnit({0, 0, 15}, Team(2));
    railgun->Shoot(enemy);
    RunTo(2.0f);
    EXPECT_GT(Lost(friendly), 0.0f) << "a friendly carriage in the way takes the hit";
    EXPECT_FLOAT_EQ(Lost(enemy), 0.0f);

    // With the friendly unit out of the way, the wall at z = 8 is the first thing before the enemy
    // at z = 15.
    friendly.GetSceneObject().SetActive(false);
    platform::SceneObject& wall = Make("Terrain");
    wall.GetTransform().SetPosition({0, 0, 8});
    wall.AddComponent<platform::BoxCollider>().SetSize({3, 3, 1});
    // The clock still counts from the first shot here, so this waits out its interval before the
    // second one.
    RunTo(5.0f);
    ASSERT_TRUE(railgun->IsReady());
    railgun->Shoot(enemy);
    clock = 0.0f;
    RunTo(2.0f);
    EXPECT_FLOAT_EQ(Lost(enemy), 0.0f) << "terrain without a body takes the shot";
}

TEST_F(RailgunTest, ACarriageHullWithoutABodyOfItsOwnTakesTheHit) {
    // Shaped as a carriage is built: the unit beside a static hull collider, no physics body.
    platform::SceneObject& hull = Make("Carriage");
    hull.GetTransform().SetPosition({0, 0, 10});
    hull.AddComponent<platform::BoxCollider>().SetSize({3, 1, 8});
    auto& carriage = hull.AddComponent<railguard::Unit>();
    carriage.targetPoint = &hull.GetTransform();
    carriage.Init(Team(2), std::make_shared<railguard::ValueData>(100.0f, 100.0f));
    railgun->Shoot(carriage);
    RunTo(2.0f);
    EXPECT_GE(Lost(carriage), 10.0f);
    EXPECT_LE(Lost(carriage), 20.0f);
}

TEST_F(RailgunTest, StoppingDuringTheChargeHidesTheLaserAndFiresNothing) {
    railguard::Unit& enemy = MakeUnit({0, 0, 10}, Team(2));
    railgun->Shoot(enemy);
    RunTo(1.2f);
    railgun->StopShooting();
    EXPECT_EQ(line->PositionCount(), 0);
    EXPECT_TRUE(railgun->IsReady());
    // Well past the 1.8 s or so at which an uninterrupted shot would have struck.
    RunTo(3.0f);
    EXPECT_FLOAT_EQ(Lost(enemy), 0.0f);
}

}  // namespace
