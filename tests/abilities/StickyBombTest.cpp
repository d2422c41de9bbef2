/*
 * Follows a sticky bomb from the throw to its end: flying, sticking to a unit, then exploding or
 * falling away. A carriage's ability handler throws it, physics ticks carry it to a collider, and
 * on hitting a unit it becomes that unit's child and a target for the other side. Damage counts
 * only while it is stuck. Bombs from one carriage share a health value, so the state left by one
 * bomb carries over to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "abilities/AbilityTestContent.h"
#include "abilities/StickyBomb.h"
#include "abilities/StickyBombAbility.h"
#include "assembly/Carriage.h"
#include "combat/Bullet.h"
#include "combat/ICarrier.h"
#include "combat/Targets.h"
#include "data/CarriageData.h"
#include "data/SlotData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TrailRenderer.h"

using railguard::StickyBomb;
using railguard::Team;
using railguard::Unit;

namespace {

// Stands in for a moving train: it reports a fixed 6 units a second along z without moving
// anything.
struct Carrier : platform::Behaviour, railguard::ICarrier {
    template <class V>
    void VisitFields(V&) {}
    glm::vec3 Velocity() const override { return {0, 0, 6}; }
};

// Both ends of the range are equal, so the damage is exactly the given amount.
railguard::DamageData Hit(int amount) {
    return railguard::DamageData(railguard::Range{amount, amount}, railguard::DamageType::Physical);
}

// The content's bomb carriage throws from 2 units out of its flank at 20 units a second; its
// bombs deal 25 when they go off and share a health of 5.
class StickyBombTest : public abilitiestest::AbilityFixture {
protected:
    // The team decides the side: in these tests team 1 throws towards negative x and team 2
    // towards positive x, so targets are placed to match.
    railguard::Carriage& MakeCarriage(Team team) {
        auto& carriage = content.Get("prototypes/BombCar").Instantiate<railguard::Carriage>(engine());
        carriage.Init(std::make_shared<railguard::CarriageData>(
            1, std::make_shared<railguard::ValueData>(100.0f, 100.0f), railguard::ArmorType::None,
            std::make_shared<railguard::ValueData>(0.0f, 0.0f), 0, team,
            std::vector<std::unique_ptr<railguard::SlotData>>{}));
        Arm(*carriage.GetComponent<railguard::AbilityHandler>());
        return carriage;
    }
    // Searches below the roots as well, because a stuck bomb is a child of its unit. It returns
    // the first bomb found, so a test that throws again must have got rid of the earlier one.
    StickyBomb* Bomb() {
        for (platform::SceneObject* root : engine().Roots()) {
            for (StickyBomb* bomb : root->GetComponentsInChildren<StickyBomb>(true)) {
                return bomb;
            }
        }
        return nullptr;
    }
    // Throws a bomb from the carriage and lets it fly until it sticks (or the time is up).
    StickyBomb& Throw(railguard::Carriage& carriage) {
        // The fatal ASSERT macros need a function returning void, so this helper uses EXPECT.
        // Callers check for themselves that the bomb really stuck.
        EXPECT_TRUE(carriage.GetComponent<railguard::AbilityHandler>()->ActivateAbility());
        StickyBomb* bomb = Bomb();
        EXPECT_NE(bomb, nullptr);
        for (int i = 0; i < 50 && bomb && !bomb->IsActivated(); ++i) {
            Step(kTick);
        }
        return *bomb;
    }
    void Shoot(glm::vec3 from, glm::vec3 velocity, int damage) {
        auto& shell = content.Get("prototypes/Shell").Instantiate<railguard::Bullet>(engine());
        shell.GetTransform().SetPosition(from);
        shell.Shoot(Hit(damage), velocity);
    }
    // Matches by address, so it asks for this very target and not for one like it.
    static bool Listed(const railguard::ITargetable& target) {
        const auto& all = railguard::Targets::CurrentTargets();
        return std::find(all.begin(), all.end(), &target) != all.end();
    }
};

TEST_F(StickyBombTest, ABombFliesOutOfTheFlankFacingTheEnemyAndSticksToTheUnitItHits) {
    railguard::Carriage& carriage = MakeCarriage(Team(1));
    EXPECT_TRUE(carriage.GetTransform().Find("LeftLine")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(carriage.GetTransform().Find("RightLine")->GetSceneObject().ActiveSelf());
    // A box 3 units wide centred on x -8 has its near face at -6.5. From the throwing point at -2
    // the bomb covers the distance in a little over 0.2 seconds.
    Unit& enemy = MakeUnit({-8, 1, 0}, Team(2), 100.0f, {3, 3, 3});

    ASSERT_TRUE(carriage.GetComponent<railguard::AbilityHandler>()->ActivateAbility());
    // The throw costs 20 of the 100 energy.
    EXPECT_FLOAT_EQ(Energy(), 80.0f);
    StickyBomb* bomb = Bomb();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->Team(), Team()) << "nobody's enemy while it flies";
    EXPECT_FALSE(bomb->GetTransform().Find("Light")->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(bomb->GetComponent<platform::Rigidbody>()->Velocity().x, -20.0f, 1e-3f);

    for (int i = 0; i < 50 && !bomb->IsActivated(); ++i) {
        Step(kTick);
    }
    ASSERT_TRUE(bomb->IsActivated());
    EXPECT_EQ(bomb->Target(), &enemy);
    EXPECT_EQ(bomb->Team(), Team(2)) << "now a target for the other side";
    EXPECT_TRUE(Listed(*bomb));
    EXPECT_EQ(bomb->GetTransform().Parent(), &enemy.GetTransform());
    EXPECT_TRUE(bomb->GetComponent<platform::Rigidbody>()->IsKinematic());
    EXPECT_TRUE(bomb->GetTransform().Find("Light")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(bomb->GetComponent<platform::TrailRenderer>()->Enabled());
    // The near face at -6.5 plus an offset of 0.2 back towards the thrower puts the bomb at -6.3.
    EXPECT_NEAR(bomb->GetTransform().Position().x, -6.5f + 0.2f, 0.05f) << "just off the surface it hit";
    EXPECT_LT(bomb->GetTransform().Forward().x, -0.99f) << "facing into the surface";
    const glm::vec3 before = bomb->GetTransform().Position();
    // Moves only the unit. The bomb can follow without a physics step because it is parented to
    // it.
    enemy.GetTransform().SetPosition({-8, 1, 5});
    EXPECT_NEAR(bomb->GetTransform().Position().z, before.z + 5.0f, 1e-4f) << "rides on the unit";
}

TEST_F(StickyBombTest, ABombThrownFromAMovingTrainKeepsThePaceOfTheTrain) {
    railguard::Carriage& carriage = MakeCarriage(Team(1));
    platform::SceneObject& train = Make("Train");
    train.AddComponent<Carrier>();
    // The carriage joins the train after it was initialised, so its pace has to be picked up later
    // than Init.
    carriage.GetTransform().SetParent(&train.GetTransform(), true);
    ASSERT_TRUE(carriage.GetComponent<railguard::AbilityHandler>()->ActivateAbility());
    const glm::vec3 velocity = Bomb()->GetComponent<platform::Rigidbody>()->Velocity();
    EXPECT_NEAR(velocity.x, -20.0f, 1e-3f);
    // The carrier's 6 along z is added to the throw, while the 20 along x stays as it was.
    EXPECT_NEAR(velocity.z, 6.0f, 1e-3f);
}

TEST_F(StickyBombTest, AStuckBombShotForItsHealthGoesOffOnItsUnitOnce) {
    railguard::Carriage& carriage = MakeCarriage(Team(2));
    Unit& player = MakeUnit({8, 1, 0}, Team(1), 100.0f, {3, 3, 3});
    StickyBomb& bomb = Throw(carriage);
    ASSERT_EQ(bomb.Target(), &player);

    // Shot from the thrower's side, the shell meets the bomb before the unit behind it.
    Shoot({3, 1, 0}, {40, 0, 0}, 5);
    for (int i = 0; i < 20 && CountRoots("Boom") == 0; ++i) {
        Step(kTick);
    }
    EXPECT_EQ(CountRoots("Boom"), 1);
    // 100 minus the explosion's 25. Had the shell hit the unit too, its 5 would show as 70.
    EXPECT_FLOAT_EQ(player.HealthData()->CurrentValue(), 75.0f) << "only the explosion hurt the unit";
    Step(kTick);
    EXPECT_EQ(Bomb(), nullptr);
    EXPECT_FALSE(Listed(bomb));
}

// A carriage's hull is a collider without a body of its own, its unit on the same object.
TEST_F(StickyBombTest, ABombSticksToAHullWithoutABodyRidesWithItAndGoesOffOnIt) {
    railguard::Carriage& carriage = MakeCarriage(Team(2));
    platform::SceneObject& hull = Make("Hull");
    hull.GetTransform().SetPosition({8, 1, 0});
    // No Rigidbody is added here, so the bomb has to find the unit through the collider's own
    // object.
    hull.AddComponent<platform::BoxCollider>().SetSize({3, 3, 3});
    Unit& player = hull.AddComponent<Unit>();
    player.targetPoint = &hull.GetTransform();
    player.Init(Team(1), std::make_shared<railguard::ValueData>(100.0f, 100.0f));

    StickyBomb& bomb = Throw(carriage);
    ASSERT_EQ(bomb.Target(), &player);
    EXPECT_EQ(bomb.GetTransform().Parent(), &hull.GetTransform());
    EXPECT_FALSE(bomb.GetComponent<platform::Rigidbody>()->UseGravity());
    const glm::vec3 before = bomb.GetTransform().Position();
    hull.GetTransform().SetPosition({8, 1, 5});
    EXPECT_NEAR(bomb.GetTransform().Position().z, before.z + 5.0f, 1e-4f) << "rides on the hull";

    // Aimed at the bomb's new place, since it moved 5 units along z with the hull.
    Shoot({3, 1, before.z + 5.0f}, {40, 0, 0}, 5);
    for (int i = 0; i < 20 && CountRoots("Boom") == 0; ++i) {
        Step(kTick);
    }
    EXPECT_EQ(CountRoots("Boom"), 1);
    EXPECT_FLOAT_EQ(player.HealthData()->CurrentValue(), 75.0f);
}

TEST_F(StickyBombTest, HitsAddUpOnHealthThatEveryBombOfTheLauncherShares) {
    railguard::Carriage& carriage = MakeCarriage(Team(1));
    Unit& enemy = MakeUnit({-8, 1, 0}, Team(2), 100.0f, {3, 3, 3});
    StickyBomb& first = Throw(carriage);
    railguard::DamageData two = Hit(2);
    // Two hits of 2 take the shared 5 down to 1, and the hit of 1 that follows sets the bomb off.
    first.TakeDamage(two);
    first.TakeDamage(two);
    EXPECT_FALSE(first.IsDead()) << "1 health left";
    railguard::DamageData one = Hit(1);
    first.TakeDamage(one);
    EXPECT_TRUE(first.IsDead());
    first.Kill();
    // A second explosion from the extra Kill would have left 50.
    EXPECT_FLOAT_EQ(enemy.HealthData()->CurrentValue(), 75.0f) << "killed twice, exploded once";
    Step(kTick);
    EXPECT_EQ(CountRoots("Boom"), 1);

    Frames(160, kTick);  // the cooldown
    StickyBomb& second = Throw(carriage);
    ASSERT_TRUE(second.IsActivated());
    EXPECT_FALSE(second.IsDead()) << "sticking is no hit";
    // A fresh health of 5 would survive this hit of 1. The bomb dies because the first one already
    // used up the health they share.
    second.TakeDamage(one);
    EXPECT_TRUE(second.IsDead()) << "started with the first bomb's depleted health";
    EXPECT_FLOAT_EQ(enemy.HealthData()->CurrentValue(), 50.0f);
}

TEST_F(StickyBombTest, AFlyingBombTakesNoDamageAndOnlyStickToUnits) {
    railguard::Carriage& carriage = MakeCarriage(Team(1));
    // A static wall: the bomb loses its trail only.
    platform::SceneObject& wall = Make("Wall");
    wall.GetTransform().SetPosition({-6, 1, 0});
    // The wall has neither a unit nor a body. Its near face is at x -5.5, 3.5 units from the
    // throwing point, so the bomb gets there well within the 15 ticks.
    wall.AddComponent<platform::BoxCollider>().SetSize({1, 4, 4});
    ASSERT_TRUE(carriage.GetComponent<railguard::AbilityHandler>()->ActivateAbility());
    StickyBomb& bomb = *Bomb();
    // Twice the bomb's health, so surviving it shows that damage is ignored in flight and not just
    // too small.
    railguard::DamageData hit = Hit(10);
    bomb.TakeDamage(hit);
    EXPECT_FALSE(bomb.IsDead()) << "not stuck yet";
    Frames(15, kTick);
    EXPECT_FALSE(bomb.GetComponent<platform::TrailRenderer>()->Enabled());
    EXPECT_FALSE(bomb.GetComponent<platform::Rigidbody>()->UseGravity());
    EXPECT_FALSE(bomb.IsActivated());

    // A body with no unit makes it drop.
    engine().DestroyImmediate(wall);
    platform::SceneObject& crate = Make("Crate");
    crate.GetTransform().SetPosition(bomb.GetTransform().Position() + glm::vec3(-1, 0, 0));
    crate.AddComponent<platform::Rigidbody>().SetKinematic(true);
    crate.AddComponent<platform::BoxCollider>().SetSize({1, 4, 4});
    // Gives the bomb a known speed again after the wall. The crate's near face is only half a unit
    // from the bomb's centre.
    bomb.GetComponent<platform::Rigidbody>()->SetVelocity({-10, 0, 0});
    Frames(15, kTick);
    EXPECT_TRUE(bomb.GetComponent<platform::Rigidbody>()->UseGravity());
    EXPECT_FALSE(bomb.IsActivated());
    EXPECT_EQ(bomb.Team(), Team());
}

TEST_F(StickyBombTest, ABombWhoseUnitDiesFallsAwayAndHarmsNobody) {
    railguard::Carriage& carriage = MakeCarriage(Team(1));
    Unit& enemy = MakeUnit({-8, 1, 0}, Team(2), 100.0f, {3, 3, 3});
    StickyBomb& bomb = Throw(carriage);
    ASSERT_EQ(bomb.Target(), &enemy);

    enemy.Kill();
    EXPECT_EQ(bomb.Target(), nullptr);
    EXPECT_EQ(bomb.Team(), Team()) << "no longer anybody's target";
    EXPECT_EQ(bomb.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(bomb.GetComponent<platform::Rigidbody>()->UseGravity());
    EXPECT_FALSE(bomb.GetComponent<platform::Rigidbody>()->IsKinematic());
    // Once it has let go, the bomb ignores damage as it did in flight.
    railguard::DamageData hit = Hit(10);
    bomb.TakeDamage(hit);
    EXPECT_FALSE(bomb.IsDead());

    // A unit destroyed outright takes the bomb stuck to it along, leaving nothing dangling.
    Frames(160, kTick);
    // Bomb() returns the first bomb it finds, so the fallen one is removed or Throw could hand
    // back the wrong bomb.
    engine().DestroyImmediate(bomb.GetSceneObject());
    Unit& other = MakeUnit({-8, 1, 0}, Team(2), 100.0f, {3, 3, 3});
    ASSERT_EQ(Throw(carriage).Target(), &other);
    engine().DestroyImmediate(other.GetSceneObject());
    Step(kTick);
    EXPECT_EQ(Bomb(), nullptr);
}

}  // namespace
