/*
 * Checks which targets the finders accept, which one they pick and how long they hold it. The
 * fixtures place units or flying things around a finder that Init has given a team and a range,
 * and the tests call DetectTarget by hand. Candidates come from registries, and the order of
 * registration settles ties. A held target blocks a new search, so a test calls ForgetTarget
 * before it expects another pick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assembly/Carriage.h"
#include "assembly/TestGunModule.h"
#include "combat/CarriageTargetFinder.h"
#include "combat/IMissile.h"
#include "combat/MissileTargetFinder.h"
#include "combat/Missiles.h"
#include "combat/ModuleTargetFinder.h"
#include "combat/TargetFinder.h"
#include "combat/Unit.h"
#include "data/ValueData.h"
#include "support/EngineFixture.h"

using railguard::ITargetable;
using railguard::Team;
using railguard::Unit;

namespace {

// Something in flight for the missile finder to pick: listed in Missiles while switched on.
class FlyingThing : public platform::Behaviour, public railguard::IMissile {
public:
    platform::Transform& CurrentTransform() const override { return GetTransform(); }
    // Falls back to the thing's own transform while no point is set, so a test can hide the aim
    // point without switching off the thing itself.
    platform::Transform* TargetPoint() const override { return point ? point.Get() : &GetTransform(); }
    // Inside the class the method's name hides the type, so the type has to be written with its
    // namespace here and in the field below.
    railguard::Team Team() const override { return team; }
    bool IsDead() const override { return dead; }
    // Only sets the flag: a dead thing stays listed in Missiles, so the finder has to check for
    // death itself.
    void Kill() override { dead = true; }
    void OnEnable() override { railguard::Missiles::Add(*this); }
    void OnDisable() override { railguard::Missiles::Remove(*this); }

    platform::Ref<platform::Transform> point;
    railguard::Team team{2};
    bool dead = false;
};

// A targetable that cannot be killed.
class Marker : public platform::Component, public ITargetable {
public:
    platform::Transform& CurrentTransform() const override { return GetTransform(); }
    platform::Transform* TargetPoint() const override { return &GetTransform(); }
    // An enemy team, so that a refusal cannot be put down to friendship.
    railguard::Team Team() const override { return railguard::Team(2); }
};

const Team kPlayer(1);
const Team kEnemy(2);

class TargetFinderTest : public testsupport::EngineFixture {
protected:
    // A unit whose target point sits at `position` (its body at the origin, so ranges are
    // measured to the target point, not to the body).
    Unit& MakeUnit(const std::string& name, Team team, glm::vec3 position, float health = 100.0f) {
        // The body stays at the origin, where the finder also stands. A finder that measured to
        // the body would see every unit at distance 0, and the range cases would fail.
        platform::SceneObject& body = Make(name);
        platform::SceneObject& point = Make(name + "/Aim", &body);
        point.GetTransform().SetPosition(position);
        Unit& unit = body.AddComponent<Unit>();
        unit.targetPoint = &point.GetTransform();
        // A health of 0 makes a unit that is dead from the start.
        unit.Init(team, std::make_shared<railguard::ValueData>(health, 100.0f));
        return unit;
    }
    template <class F = railguard::TargetFinder>
    F& MakeFinder(float range, Team team = kPlayer) {
        F& finder = Make("Finder").AddComponent<F>();
        finder.Init(team, range);
        return finder;
    }
};

TEST_F(TargetFinderTest, AcceptsOnlyLiveVisibleEnemiesWithinRange) {
    railguard::TargetFinder& finder = MakeFinder(10.0f);
    Unit& enemy = MakeUnit("Enemy", kEnemy, {0, 0, 10});
    // Together with the enemy at exactly 10, this pins the limit as inclusive.
    Unit& beyond = MakeUnit("Beyond", kEnemy, {0, 0, 10.001f});
    Unit& friendly = MakeUnit("Friendly", kPlayer, {0, 0, 1});
    // This unit and the refused ones after it are well inside the range of 10, so distance cannot
    // be the reason for refusing them.
    Unit& nobody = MakeUnit("Nobody", Team(0), {0, 0, 1});
    Unit& dead = MakeUnit("Dead", kEnemy, {0, 0, 1}, 0.0f);
    Unit& hidden = MakeUnit("Hidden", kEnemy, {0, 0, 1});
    // Only the aim point is switched off; the unit's own object stays active.
    hidden.TargetPoint()->GetSceneObject().SetActive(false);
    Unit& hiddenParent = MakeUnit("HiddenParent", kEnemy, {0, 0, 1});
    hiddenParent.GetSceneObject().SetActive(false);
    Unit& noPoint = MakeUnit("NoPoint", kEnemy, {0, 0, 1});
    noPoint.targetPoint = nullptr;
    Marker& unkillable = Make("Unkillable").AddComponent<Marker>();

    struct Case {
        const ITargetable* target;
        bool accepted;
        const char* what;
    };
    const Case cases[] = {
        {&enemy, true, "an enemy exactly at range"},
        {&beyond, false, "an enemy a hair beyond range"},
        {&friendly, false, "a friend"},
        {&nobody, false, "team 0"},
        {&dead, false, "a dead enemy"},
        {&hidden, false, "an inactive target point"},
        {&hiddenParent, false, "a target point under an inactive parent"},
        {&noPoint, false, "no target point"},
        {&unkillable, false, "a target that cannot be killed"},
        {nullptr, false, "none"},
    };
    // The targets are handed over directly, so a refusal comes from the check itself and not from
    // a target being absent from the registry.
    for (const Case& c : cases) {
        EXPECT_EQ(finder.CanSetTarget(c.target), c.accepted) << c.what;
    }
    // Comparing the whole list also shows that nothing else got in and that the enemy is listed
    // once.
    EXPECT_EQ(finder.GetTargets(), std::vector<ITargetable*>{&enemy});
}

TEST_F(TargetFinderTest, PicksTheNearestAndOfEqualDistancesTheEarlierRegistered) {
    railguard::TargetFinder& finder = MakeFinder(50.0f);
    platform::SceneObject& base = Make("Base");
    // Base point and finder differ so that the two ways of measuring give different winners. From
    // the base, First and Second are 3 away and NearTheFinder 7; from the finder, NearTheFinder
    // would win with 2 against about 5.8.
    base.GetTransform().SetPosition({0, 0, -5});
    finder.basePoint = &base.GetTransform();
    MakeUnit("Far", kEnemy, {0, 0, 20});
    Unit& first = MakeUnit("First", kEnemy, {3, 0, -5});
    MakeUnit("Second", kEnemy, {-3, 0, -5});
    // Only 1 away from the base, so it would win if friends were not left out.
    MakeUnit("NearFriend", kPlayer, {0, 0, -4});
    MakeUnit("NearTheFinder", kEnemy, {0, 0, 2});

    finder.DetectTarget();
    EXPECT_EQ(finder.Target(), &first) << "measured from the base point, ties to the earlier";
}

TEST_F(TargetFinderTest, KeepsItsTargetUntilForgotten) {
    railguard::TargetFinder& finder = MakeFinder(20.0f);
    EXPECT_FALSE(finder.InRange()) << "no target held";
    Unit& far = MakeUnit("Far", kEnemy, {0, 0, 15});
    finder.DetectTarget();
    ASSERT_EQ(finder.Target(), &far);
    EXPECT_TRUE(finder.InRange());

    // Two reasons to switch at once: a nearer enemy, at 5 against 15, and the death of the held
    // one. DetectTarget must follow neither.
    Unit& near = MakeUnit("Near", kEnemy, {0, 0, 5});
    far.Kill();
    finder.DetectTarget();
    EXPECT_EQ(finder.Target(), &far) << "a held target stays, even dead";

    finder.ForgetTarget();
    EXPECT_FALSE(finder.HasTarget());
    EXPECT_FALSE(finder.InRange());
    finder.DetectTarget();
    EXPECT_EQ(finder.Target(), &near);

    // On the finder's own team and at 40, twice the range, so DetectTarget would not pick it;
    // SetTarget stores it all the same, and only InRange tells the difference.
    Unit& friendly = MakeUnit("Friend", kPlayer, {0, 0, 40});
    finder.SetTarget(&friendly);
    EXPECT_EQ(finder.Target(), &friendly) << "the player's choice is stored untested";
    EXPECT_FALSE(finder.InRange());

    // Destroy is followed by a frame before the finder is asked. The reference to the friend must
    // not be used after that, so only the finder is read.
    engine().Destroy(friendly.GetSceneObject());
    Step();
    EXPECT_FALSE(finder.HasTarget()) << "a destroyed target reads as gone";
    EXPECT_EQ(finder.Target(), nullptr);
    EXPECT_FALSE(finder.InRange());
}

TEST_F(TargetFinderTest, ASwitchedOffFinderFindsNothing) {
    railguard::TargetFinder& finder = MakeFinder(20.0f);
    MakeUnit("Enemy", kEnemy, {0, 0, 5});
    finder.Enable(false);
    finder.DetectTarget();
    EXPECT_FALSE(finder.HasTarget());
}

TEST_F(TargetFinderTest, CarriageAndModuleFindersKeepToTheirKind) {
    // The distances are 3 for the module, 6 for the carriage and 1 for the plain unit, so both
    // special finders must pass over a nearer enemy to reach their own kind.
    Unit& module = MakeUnit("Module", kEnemy, {0, 0, 3});
    module.GetSceneObject().AddComponent<testsupport::TestGunModule>();
    Unit& carriage = MakeUnit("Carriage", kEnemy, {0, 0, 6});
    carriage.GetSceneObject().AddComponent<railguard::Carriage>();
    Unit& plain = MakeUnit("Plain", kEnemy, {0, 0, 1});

    auto& any = MakeFinder(20.0f);
    auto& carriages = MakeFinder<railguard::CarriageTargetFinder>(20.0f);
    auto& modules = MakeFinder<railguard::ModuleTargetFinder>(20.0f);
    // Called through the base type, since the restriction to a kind has to hold for a caller that
    // knows only TargetFinder.
    for (railguard::TargetFinder* finder :
         std::vector<railguard::TargetFinder*>{&any, &carriages, &modules}) {
        finder->DetectTarget();
    }
    EXPECT_EQ(any.Target(), &plain);
    EXPECT_EQ(carriages.Target(), &carriage);
    EXPECT_EQ(modules.Target(), &module);
    EXPECT_EQ(carriages.GetTargets(), std::vector<ITargetable*>{&carriage});
}

class MissileTargetFinderTest : public testsupport::EngineFixture {
protected:
    FlyingThing& Missile(const std::string& name, glm::vec3 position, Team team = kEnemy) {
        platform::SceneObject& object = Make(name);
        object.GetTransform().SetPosition(position);
        FlyingThing& missile = object.AddComponent<FlyingThing>();
        missile.team = team;
        return missile;
    }
    railguard::MissileTargetFinder& MakeFinder(float range) {
        platform::SceneObject& object = Make("AntiMissile");
        // Away from the origin, so that measuring from the world's origin would show: with a range
        // of 10 the finder reaches from z 0 to z 20.
        object.GetTransform().SetPosition({0, 0, 10});
        auto& finder = object.AddComponent<railguard::MissileTargetFinder>();
        finder.Init(kPlayer, range);
        return finder;
    }
};

TEST_F(MissileTargetFinderTest, PicksTheNearestEnemyMissileInRangeFromItsOwnPosition) {
    auto& finder = MakeFinder(10.0f);
    EXPECT_FALSE(finder.InRange()) << "no target held";
    finder.DetectTarget();
    EXPECT_FALSE(finder.HasTarget()) << "empty registry";

    // At 10.001 from the finder, just out of reach, while AtRange below is at exactly 10.
    Missile("Beyond", {0, 0, 20.001f});
    Missile("Friendly", {0, 0, 11}, kPlayer);
    Missile("Dead", {0, 0, 11}).dead = true;
    FlyingThing& hidden = Missile("Hidden", {0, 0, 11});
    // The missile itself stays active and listed, so only its switched-off aim point can rule it
    // out.
    platform::SceneObject& hiddenPoint = Make("HiddenPoint", &hidden.GetSceneObject());
    hidden.point = &hiddenPoint.GetTransform();
    hiddenPoint.SetActive(false);
    FlyingThing& atRange = Missile("AtRange", {0, 0, 0});
    FlyingThing& near = Missile("Near", {0, 0, 13});

    finder.DetectTarget();
    EXPECT_EQ(finder.Target(), &near);
    EXPECT_TRUE(finder.InRange());

    finder.ForgetTarget();
    // With the one at 3 dead, the next that qualifies is AtRange at 10, the very edge of the
    // range.
    near.dead = true;
    finder.DetectTarget();
    EXPECT_EQ(finder.Target(), &atRange) << "exactly at range is accepted, a hair beyond is not";

    finder.ForgetTarget();
    // Both new missiles are 2 away, nearer than AtRange, so only the order of registration is left
    // to choose between them.
    FlyingThing& tieFirst = Missile("TieFirst", {0, 2, 10});
    Missile("TieSecond", {0, -2, 10});
    finder.DetectTarget();
    EXPECT_EQ(finder.Target(), &tieFirst) << "of equal distances the earlier registered";
}

TEST_F(MissileTargetFinderTest, ADestroyedMissileReadsAsGone) {
    auto& finder = MakeFinder(10.0f);
    FlyingThing& missile = Missile("Missile", {0, 0, 12});
    finder.DetectTarget();
    ASSERT_EQ(finder.Target(), &missile);
    engine().Destroy(missile.GetSceneObject());
    Step();
    EXPECT_FALSE(finder.HasTarget());
    EXPECT_EQ(finder.Target(), nullptr);
    EXPECT_FALSE(finder.InRange());
}

}  // namespace
