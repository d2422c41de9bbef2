/*
 * Checks how a unit loses health and dies, when it is listed as a target, and which physics
 * contacts hurt it. A hit goes from a damage record through TakeDamage into the unit's ValueData,
 * which reports the new value; OnDie follows when less than one point is left. The base fixture
 * keeps the health data and counts deaths, and the contact fixture adds colliders and a falling
 * ball so that damage comes from the physics. Vibrations and the damage tally are engine-wide, so
 * their numbers add up within a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/DamageTally.h"
#include "combat/DeathHandler.h"
#include "combat/IDamageDealer.h"
#include "combat/Targets.h"
#include "combat/Unit.h"
#include "data/DamageData.h"
#include "data/ValueData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/Device.h"
#include "support/EngineFixture.h"

using railguard::DamageData;
using railguard::Team;
using railguard::Unit;
using railguard::ValueData;

namespace {

// Equal ends leave nothing to the roll, so the tests can state exact health values.
DamageData Hit(int amount) {
    return DamageData(railguard::Range{amount, amount}, railguard::DamageType::Physical);
}

// What a projectile carries: its damage record.
class Dealer : public platform::Component, public railguard::IDamageDealer {
public:
    DamageData& Damage() override { return damage; }
    // One hit takes 100 to 75 and a second would leave 50, so the contact tests can tell a single
    // hit from a repeated one.
    DamageData damage = Hit(25);
};

class UnitTest : public testsupport::EngineFixture {
protected:
    Unit& MakeUnit(float health, Team team = Team(2), float max = 100.0f) {
        Unit& unit = Make("Unit").AddComponent<Unit>();
        // Each call replaces the fixture's pointer, so healthData belongs to the unit made last; a
        // test that needs an earlier unit's health has to keep its own copy.
        healthData = std::make_shared<ValueData>(health, max);
        unit.Init(team, healthData);
        // Subscribed after Init, so a death reported during Init would be missed. The count covers
        // all units made by this method, which is why some tests set it back to 0.
        unit.OnDie.Subscribe([this](Unit&) { ++deaths; });
        return unit;
    }
    int Vibrations() { return engine().Global<platform::Device>().VibrationCount(); }

    std::shared_ptr<ValueData> healthData;
    int deaths = 0;
};

TEST_F(UnitTest, HitsSubtractWithoutClampingAndKillBelowOne) {
    struct Case {
        float health;
        int hit;
        float left;
        bool dies;
    };
    // The limit is one point, not zero: 10.5 - 10 leaves 0.5 and kills, 11 - 10 leaves 1 and does
    // not. An overkill goes below zero, and a hit of 0 still reports a change and a hit.
    const Case cases[] = {
        {10, 30, -20, true}, {10.5f, 10, 0.5f, true}, {11, 10, 1, false}, {100, 0, 100, false}};
    for (const Case& c : cases) {
        deaths = 0;
        Unit& unit = MakeUnit(c.health);
        std::vector<float> changes;
        // The listeners refer to locals of this round, so the unit must not be hit again once the
        // round is over.
        healthData->OnChange.Subscribe([&](float v) { changes.push_back(v); });
        int damaged = 0;
        unit.OnTakeDamage.Subscribe([&](Unit&, DamageData&) { ++damaged; });
        DamageData hit = Hit(c.hit);
        unit.TakeDamage(hit);
        EXPECT_FLOAT_EQ(healthData->CurrentValue(), c.left) << c.health << " - " << c.hit;
        EXPECT_EQ(changes, std::vector<float>{c.left});
        EXPECT_EQ(damaged, 1);
        EXPECT_EQ(unit.IsDead(), c.dies);
        EXPECT_EQ(deaths, c.dies ? 1 : 0);
    }
}

TEST_F(UnitTest, ADeadUnitIgnoresHits) {
    Unit& unit = MakeUnit(10);
    DamageData hit = Hit(30);
    unit.TakeDamage(hit);
    // Subscribed after the deadly hit, so it counts only what the second hit does. Had that one
    // landed, the health would be -50 and not -20.
    int damaged = 0;
    unit.OnTakeDamage.Subscribe([&](Unit&, DamageData&) { ++damaged; });
    unit.TakeDamage(hit);
    EXPECT_FLOAT_EQ(healthData->CurrentValue(), -20.0f);
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(UnitTest, OneRecordRollsOnceAndDealsTheSameAmountEveryTime) {
    Unit& unit = MakeUnit(1000, Team(2), 1000);
    // Two hits of at most 100 leave at least 800 of the 1000 points, so the unit lives to take
    // both. The wide range makes it unlikely that two separate rolls would agree by chance.
    DamageData hit(railguard::Range{1, 100}, railguard::DamageType::Physical);
    unit.TakeDamage(hit);
    const float first = 1000.0f - healthData->CurrentValue();
    unit.TakeDamage(hit);
    EXPECT_FLOAT_EQ(1000.0f - healthData->CurrentValue(), 2.0f * first);
}

TEST_F(UnitTest, KillDiesEveryTimeAndAPlayerUnitVibratesEachTime) {
    Unit& enemy = MakeUnit(50, Team(2));
    enemy.Kill();
    EXPECT_EQ(Vibrations(), 0) << "only the player's units buzz";
    Unit& player = MakeUnit(50, Team(1));
    std::vector<float> changes;
    // This is the player's health by now, since MakeUnit has just replaced the pointer.
    healthData->OnChange.Subscribe([&](float v) { changes.push_back(v); });
    deaths = 0;
    player.Kill();
    EXPECT_EQ(changes, std::vector<float>{0.0f});
    EXPECT_TRUE(player.IsDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Vibrations(), 1);
    // Unlike TakeDamage, Kill does not stop at a unit that is already dead: it raises OnDie and
    // vibrates again.
    player.Kill();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(Vibrations(), 2);
}

TEST_F(UnitTest, AUnitInitialisedWithoutHealthIsDeadWithoutDying) {
    // Built by hand, not by MakeUnit, because the listener has to be in place before Init to catch
    // a death reported there.
    Unit& unit = Make("Unit").AddComponent<Unit>();
    int died = 0;
    unit.OnDie.Subscribe([&](Unit&) { ++died; });
    unit.Init(Team(1), std::make_shared<ValueData>(0.0f, 100.0f));
    EXPECT_TRUE(unit.IsDead());
    EXPECT_EQ(died, 0);
    EXPECT_EQ(Vibrations(), 0);
}

TEST_F(UnitTest, ListedAsATargetWhileSwitchedOnFromBeforeInit) {
    Unit& unit = Make("Unit").AddComponent<Unit>();
    // A reference to the live list, so the later checks see units come and go without asking for
    // it again.
    const auto& targets = railguard::Targets::CurrentTargets();
    // Fatal on failure, because the next line reads the first element.
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], &unit);
    EXPECT_EQ(unit.Team(), Team());
    EXPECT_FALSE(unit.Team().IsEnemy(Team(1))) << "team 0 is nobody's target";
    unit.Enable(false);
    EXPECT_TRUE(targets.empty());
    unit.Enable(true);
    EXPECT_EQ(targets.size(), 1u);
    // The unit has to leave the list at once, as no frame is stepped before the check.
    engine().DestroyImmediate(unit.GetSceneObject());
    EXPECT_TRUE(targets.empty());
}

TEST_F(UnitTest, DeathHandlerShowsTheWreckHidesTheBodyAndVibrates) {
    auto& owner = Make("Carriage");
    auto& body = Make("Body", &owner);
    auto& wreck = Make("Wreck", &owner);
    wreck.SetActive(false);
    auto& handler = owner.AddComponent<railguard::DeathHandler>();
    handler.forEnable = {&wreck};
    handler.forDisable = {&body};
    // Switching the handler off is what sets it going: it enables the one list, disables the other
    // and vibrates.
    handler.Enable(false);
    EXPECT_TRUE(wreck.ActiveSelf());
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_EQ(Vibrations(), 1);

    auto& empty = Make("Empty").AddComponent<railguard::DeathHandler>();
    empty.Enable(false);
    EXPECT_EQ(Vibrations(), 2) << "vibrates with nothing to swap";
}

// A unit on a static box, hit by a falling ball.
class UnitContactTest : public UnitTest {
protected:
    // The box is 1 high and centred at -0.5, so its top is at height 0. The ball's centre starts
    // at 0.6 with a radius of 0.5, which leaves a gap of 0.1, so contact comes from the fall and
    // not from an overlap at the start.
    Unit& Target() {
        auto& box = Make("Target");
        box.GetTransform().SetPosition({0, -0.5f, 0});
        box.AddComponent<platform::BoxCollider>().SetSize({4, 1, 4});
        Unit& unit = box.AddComponent<Unit>();
        healthData = std::make_shared<ValueData>(100.0f, 100.0f);
        unit.Init(Team(1), healthData);
        return unit;
    }
    platform::SceneObject& Ball(bool body, bool tagged, bool dealer) {
        auto& ball = Make("Ball");
        ball.GetTransform().SetPosition({0, 0.6f, 0});
        ball.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
        if (body) {
            ball.AddComponent<platform::Rigidbody>();
        }
        if (tagged) {
            ball.SetTag("DamageDealer");
        }
        if (dealer) {
            ball.AddComponent<Dealer>();
        }
        return ball;
    }
    // 30 × 0.02 = 0.6 seconds. At ordinary gravity of about 9.8 a fall of 0.1 takes about 0.14
    // seconds, so the ball lands and then lies there for a while, which would show if resting
    // contact hurt again.
    void Settle() { Frames(30, 0.02f); }
};

TEST_F(UnitContactTest, OnlyATaggedBodyWithADealerHurts) {
    struct Case {
        const char* label;
        bool body;
        bool tagged;
        bool dealer;
        float left;
    };
    // The last two rows each take one condition away from the first, so a failure points to the
    // condition that was not checked.
    const Case cases[] = {
        {"tagged body with a dealer", true, true, true, 75.0f},
        {"tagged body without a dealer", true, true, false, 100.0f},
        {"untagged body with a dealer", true, false, true, 100.0f},
    };
    for (const Case& c : cases) {
        Unit& unit = Target();
        auto& ball = Ball(c.body, c.tagged, c.dealer);
        Settle();
        EXPECT_FLOAT_EQ(healthData->CurrentValue(), c.left) << c.label;
        // Both go before the next round, which puts its box and ball in the same places; a ball
        // left behind could hurt the new unit.
        engine().DestroyImmediate(unit.GetSceneObject());
        engine().DestroyImmediate(ball);
        Step(0.02f);
    }
}

TEST_F(UnitContactTest, AShellHurtsOnlyTheUnitWhoseColliderItTouched) {
    // A carriage whose body carries its hull, and a module hung beside it with its own collider.
    auto& carriage = Make("Carriage");
    carriage.AddComponent<platform::BoxCollider>().SetSize({2, 1, 2});
    // Kinematic, so the carriage stays where it is and does not fall with the balls.
    carriage.AddComponent<platform::Rigidbody>().SetKinematic(true);
    Unit& carriageUnit = carriage.AddComponent<Unit>();
    auto carriageHealth = std::make_shared<ValueData>(100.0f, 100.0f);
    carriageUnit.Init(Team(1), carriageHealth);
    auto& module = Make("Module", &carriage);
    // The module spans x 3 to 5 and the hull -1 to 1, so a ball of radius 0.5 dropped at the
    // middle of one cannot touch the other.
    module.GetTransform().SetLocalPosition({4, 0, 0});
    module.AddComponent<platform::BoxCollider>().SetSize({2, 1, 2});
    Unit& moduleUnit = module.AddComponent<Unit>();
    auto moduleHealth = std::make_shared<ValueData>(100.0f, 100.0f);
    moduleUnit.Init(Team(1), moduleHealth);

    // The boxes' tops are at 0.5 and the ball's underside starts at 0.7, so it falls 0.2 onto the
    // module.
    Ball(true, true, true).GetTransform().SetPosition({4, 1.2f, 0});
    Settle();
    EXPECT_FLOAT_EQ(moduleHealth->CurrentValue(), 75.0f);
    EXPECT_FLOAT_EQ(carriageHealth->CurrentValue(), 100.0f) << "the carriage carries the body, not the hit";

    Ball(true, true, true).GetTransform().SetPosition({0, 1.2f, 0});
    Settle();
    EXPECT_FLOAT_EQ(carriageHealth->CurrentValue(), 75.0f);
    // Still 75, so neither the second ball nor the first, which is not removed, has hurt the
    // module again.
    EXPECT_FLOAT_EQ(moduleHealth->CurrentValue(), 75.0f);
}

TEST_F(UnitContactTest, AColliderWithoutABodyDoesNothing) {
    // The unit falls onto a tagged dealer that has no body of its own.
    auto& floor = Make("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<platform::BoxCollider>().SetSize({4, 1, 4});
    // Tag and dealer are both present, so the missing Rigidbody is the only thing that can keep
    // the floor harmless.
    floor.SetTag("DamageDealer");
    floor.AddComponent<Dealer>();
    // Here the unit is the ball: it has the body and does the falling, but carries no tag and no
    // dealer.
    auto& falling = Ball(true, false, false);
    Unit& unit = falling.AddComponent<Unit>();
    healthData = std::make_shared<ValueData>(100.0f, 100.0f);
    unit.Init(Team(2), healthData);
    Settle();
    EXPECT_FLOAT_EQ(healthData->CurrentValue(), 100.0f);
}

TEST_F(UnitTest, TallyCountsOnlyTheHealthReallyLostPerTeam) {
    auto& tally = engine().Global<railguard::DamageTally>();
    Unit& enemy = MakeUnit(30, Team(2));
    // Counted for the enemy are 10, then 20 of the 500, then nothing, which makes its full 30
    // points; counting whole blows would give 520.
    DamageData small = Hit(10), overkill = Hit(500), after = Hit(10);
    enemy.TakeDamage(small);
    enemy.TakeDamage(overkill);  // 20 left: the rest of the blow hurts nothing
    enemy.TakeDamage(after);     // dead already
    Unit& player = MakeUnit(50, Team(1));
    DamageData hit = Hit(15);
    player.TakeDamage(hit);
    EXPECT_FLOAT_EQ(tally.Taken(Team(2)), 30.0f);
    EXPECT_FLOAT_EQ(tally.Taken(Team(1)), 15.0f);
    // Adds up the losses of the teams other than the one asked about, here the enemy's 30 without
    // the player's own 15.
    EXPECT_FLOAT_EQ(tally.TakenByOthers(Team(1)), 30.0f);
    tally.Reset();
    EXPECT_FLOAT_EQ(tally.Taken(Team(2)), 0.0f);
}

}  // namespace
