/*
 * Fires cannons, mortars, auto cannons and miniguns built from generated prototypes and checks
 * timing, barrel order, damage, friendly fire, launch speed and recoil. A test makes a gun, gives
 * it damage and shoot data through Init, calls Shoot and steps the engine, then collects the
 * shells that have appeared among the root objects. Init has to come before Shoot. Collecting is
 * stateful: a shell is reported once and then remembered, so a test must collect at the right
 * moments.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/AutoCannon.h"
#include "combat/Bullet.h"
#include "combat/Cannon.h"
#include "combat/Minigun.h"
#include "combat/Mortar.h"
#include "combat/Sleeve.h"
#include "combat/Unit.h"
#include "data/ValueData.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"
#include "support/ReadContent.h"
#include "support/TempContent.h"

using railguard::AutoCannonShootData;
using railguard::Bullet;
using railguard::CannonShootData;
using railguard::DamageData;
using railguard::MortarShootData;
using railguard::ProjectileGun;

namespace {

// Frames of 1/16 s (not the fixture's 1/60), so that every authored time below falls exactly on a frame.
constexpr float kSixteenth = 0.0625f;

// A gun with two barrels one unit left and right of its root, both looking along +z; the left
// one has a flash and an ejection port. Its shells have no gravity and outlive every test, so
// each shell is a new clone and its place tells which barrel fired it.
std::string GunPrototype(const std::string& kind, const std::string& firing) {
    // The text is joined from raw pieces around kind and firing. Only the Minigun gets the
    // gunBarrelRotatePivots field, although every gun has the Spinner child. The port's delay of
    // 0.125 s is two frames of 1/16 s.
    return R"({"type": "Prototype", "root": {"name": "Gun", "components": [
      {"type": ")" +
           kind + R"(", "projectile": "prototypes/Shell",)" +
           (kind == "Minigun" ? R"("gunBarrelRotatePivots": [{"path": "Spinner", "component": "Rotate"}],)"
                              : "") +
           R"("gunBarrel": {"firingBehaviour": ")" + firing + R"(", "gunBarrels": [
        {"shotSource": "Left/Source", "gunBarrel": "Left",
         "muzzleFlashVFX": {"path": "Left/Source", "component": "ParticleSystem"},
         "sleeveExtractor": {"path": "Left/Port", "component": "SleeveExtractor"}},
        {"shotSource": "Right/Source", "gunBarrel": "Right"}]}}],
      "children": [
        {"name": "Spinner", "components": [{"type": "Rotate", "speed": 720}]},
        {"name": "Left", "position": [-1, 0, 0], "children": [
          {"name": "Source", "position": [0, 0, 1], "components": [{"type": "ParticleSystem"}]},
          {"name": "Port", "components": [{"type": "SleeveExtractor", "source": "Left/Port",
            "sleeve": "prototypes/Casing", "force": {"min": 1, "max": 1}, "delay": 0.125}]}]},
        {"name": "Right", "position": [1, 0, 0], "children": [{"name": "Source", "position": [0, 0, 1]}]}]}})";
}

class ProjectileGunTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        engine().Global<platform::PhysicsWorld>();
        // The lifetime of 100 s keeps shells that hit nothing from returning to the pool during a
        // test.
        content.Write("prototypes/Shell.json", R"({"type": "Prototype", "root": {"name": "Shell",
          "tag": "DamageDealer", "components": [
            {"type": "SphereCollider", "radius": 0.05},
            {"type": "Rigidbody", "useGravity": false, "collisionDetectionMode": "Continuous"},
            {"type": "Bullet", "lifetime": 100}]}})");
        content.Write("prototypes/Casing.json", R"({"type": "Prototype", "root": {"name": "Casing",
          "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "Sleeve", "lifetime": 5}]}})");
        // Writes eight guns, one for each kind and firing behaviour, such as
        // prototypes/MinigunAlternately. MakeGun joins the same two words to find them.
        for (const std::string kind : {"Cannon", "AutoCannon", "Minigun", "Mortar"}) {
            for (const std::string firing : {"Simultaneously", "Alternately"}) {
                content.Write("prototypes/" + kind + firing + ".json", GunPrototype(kind, firing));
            }
        }
        assets = platform::AssetDatabase::Load(content.Root());
        ASSERT_TRUE(assets->Ok()) << assets->Errors().front().ToString();
        // This unit only serves as the argument of Shoot. It gets no collider here and no health,
        // so tests about hits build walls of their own.
        target = &Make("Target").AddComponent<railguard::Unit>();
    }

    // G may be a base of the component in the prototype: the timing test asks for an AutoCannon
    // and gets a Minigun.
    template <class G>
    G& MakeGun(const std::string& kind, const std::string& firing = "Alternately") {
        return assets->Get<platform::Prototype>("prototypes/" + kind + firing)->Instantiate<G>(engine());
    }

    // The shells fired since the last call, in the order they came out of the pool.
    std::vector<Bullet*> NewShells() {
        std::vector<Bullet*> fresh;
        for (platform::SceneObject* root : engine().Roots()) {
            Bullet* shell = root->GetComponent<Bullet>();
            // Inactive shells are those lying in the pool. A shell that has been reported and is
            // later fired again from the pool is not reported a second time, so tests that count
            // must collect before shells are reused.
            if (!shell || !root->ActiveSelf()) {
                continue;
            }
            // By identity, not address: a shell of a destroyed gun may leave its address to a
            // new one.
            const platform::Ref<Bullet> ref(shell);
            if (std::find(seen.begin(), seen.end(), ref) == seen.end()) {
                seen.push_back(ref);
                fresh.push_back(shell);
            }
        }
        return fresh;
    }

    // Which barrel fired a shell: -1 left, 1 right.
    static int Side(const Bullet* shell) { return shell->GetTransform().Position().x < 0.0f ? -1 : 1; }

    // Equal bounds make the damage fixed; a wide range such as 1 to 1000 makes separate rolls easy
    // to tell apart.
    static DamageData Damage(int min, int max) {
        return DamageData(railguard::Range{min, max}, railguard::DamageType::Physical);
    }

    testsupport::TempContent content;
    std::unique_ptr<platform::AssetDatabase> assets;
    railguard::Unit* target = nullptr;
    std::vector<platform::Ref<Bullet>> seen;
};

// S must match the shoot data type that the gun's Init takes. Keys left out of the JSON keep their
// defaults, as the mortar's angle does in the launch speed test.
template <class S>
std::shared_ptr<const S> Shoot(const std::string& json) {
    return std::shared_ptr<const S>(testsupport::ReadContent<S>(json));
}

// What one salvo did, a frame at a time from Shoot.
struct SalvoRecord {
    // Seconds since Shoot, one entry per shell, so two shells in one frame would give the same
    // time twice.
    std::vector<float> shotTimes;
    // Negative until the gun is ready again, which also keeps the recording loop running.
    float readyAt = -1.0f;
};

TEST_F(ProjectileGunTest, EachGunKeepsItsSalvoTiming) {
    struct Case {
        const char* kind;
        const char* shootData;
        std::vector<float> shotTimes;
        float readyAt;
    };
    // Ready time is the delay, plus one burst interval between neighbouring rounds, plus the shot
    // interval. Three rounds give 0.5 + 2 * 0.125 + 1 = 1.75, with no burst interval after the
    // last. A burst of zero rounds still waits 0.5 + 1 = 1.5.
    const Case cases[] = {
        {"Cannon", R"({"shotDelay": 0.5, "shotInterval": 2})", {0.5f}, 2.5f},
        {"Mortar", R"({"shotDelay": 0.5, "shotInterval": 2})", {0.5f}, 2.5f},
        {"AutoCannon",
         R"({"shotDelay": 0.5, "shotInterval": 1, "burstCount": 3, "burstInterval": 0.125})",
         {0.5f, 0.625f, 0.75f},
         1.75f},
        // A single round waits no burst interval.
        {"AutoCannon",
         R"({"shotDelay": 0.5, "shotInterval": 1, "burstCount": 1, "burstInterval": 0.125})",
         {0.5f},
         1.5f},
        {"AutoCannon",
         R"({"shotDelay": 0.5, "shotInterval": 1, "burstCount": 0, "burstInterval": 0.125})",
         {},
         1.5f},
        {"Minigun",
         R"({"shotDelay": 0.5, "shotInterval": 1, "burstCount": 3, "burstInterval": 0.125})",
         {0.5f, 0.625f, 0.75f},
         1.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.shootData);
        const std::string kind = c.kind;
        ProjectileGun* gun = nullptr;
        if (kind == "Cannon") {
            auto& cannon = MakeGun<railguard::Cannon>(kind);
            cannon.Init(Damage(1, 1), Shoot<CannonShootData>(c.shootData));
            gun = &cannon;
        } else if (kind == "Mortar") {
            auto& mortar = MakeGun<railguard::Mortar>(kind);
            mortar.Init(Damage(1, 1), Shoot<MortarShootData>(c.shootData));
            gun = &mortar;
        } else {
            // Serves the Minigun as well. Alternate firing lets one barrel fire per round, so each
            // round leaves a single shot time.
            auto& autoCannon = MakeGun<railguard::AutoCannon>(kind, "Alternately");
            autoCannon.Init(Damage(1, 1), Shoot<AutoCannonShootData>(c.shootData));
            gun = &autoCannon;
        }
        // Null for the other kinds, which have no spinning barrels to check.
        auto* minigun = dynamic_cast<railguard::Minigun*>(gun);
        // Marks whatever is already flying as seen, so that shells from the previous case are not
        // counted for this gun.
        NewShells();

        gun->Shoot(*target);
        EXPECT_TRUE(gun->IsShooting());
        gun->Shoot(*target);  // ignored while shooting
        SalvoRecord record;
        // 48 frames are 3 s, longer than the slowest case of 2.5 s. A gun that never gets ready
        // leaves readyAt at -1 and fails the comparison below.
        for (int frame = 1; frame <= 48 && record.readyAt < 0.0f; ++frame) {
            Step(kSixteenth);
            // Multiples of 1/16 are exact in a float, which is why the shot times can be compared
            // for equality.
            const float now = frame * kSixteenth;
            // The count is taken once, in the loop's initialiser. Calling NewShells in the
            // condition would return nothing the second time, because the first call has marked
            // the shells as seen.
            for (std::size_t i = 0, n = NewShells().size(); i < n; ++i) {
                record.shotTimes.push_back(now);
            }
            if (minigun) {
                const bool spinning = minigun->gunBarrelRotatePivots.front()->isActive;
                // The spin ends in the very frame of the last round, at 0.75 s, and not when the
                // gun becomes ready at 1.75 s.
                EXPECT_EQ(spinning, now < 0.75f) << "spins from Shoot to the burst's last round, at " << now;
            }
            if (gun->IsReady()) {
                record.readyAt = now;
            }
        }
        EXPECT_EQ(record.shotTimes, c.shotTimes);
        EXPECT_FLOAT_EQ(record.readyAt, c.readyAt);
        // The step lets the destruction finish before the next gun is made.
        engine().Destroy(gun->GetSceneObject());
        Step(kSixteenth);
    }
}

TEST_F(ProjectileGunTest, StoppingInTheMiddleOfABurstFiresNoMoreRounds) {
    auto& minigun = MakeGun<railguard::Minigun>("Minigun");
    minigun.Init(Damage(1, 1),
                 Shoot<AutoCannonShootData>(
                     R"({"shotDelay": 0, "shotInterval": 1, "burstCount": 5, "burstInterval": 0.25})"));
    minigun.Shoot(*target);
    // 5 frames are 0.3125 s: past the second round, due 0.25 s after the first, and well short of
    // the third.
    Frames(5, kSixteenth);  // two rounds out
    EXPECT_EQ(NewShells().size(), 2u);
    minigun.StopShooting();
    // Stopping makes the gun ready at once, without the shot interval of 1 s.
    EXPECT_TRUE(minigun.IsReady());
    EXPECT_FALSE(minigun.gunBarrelRotatePivots.front()->isActive);
    // Two seconds, while the three rounds left would have needed less than one.
    Frames(32, kSixteenth);
    EXPECT_TRUE(NewShells().empty());
}

TEST_F(ProjectileGunTest, AlternateBarrelsTakeTurnsAcrossSalvosAndWithinBursts) {
    auto& cannon = MakeGun<railguard::Cannon>("Cannon");
    cannon.Init(Damage(1, 1), Shoot<CannonShootData>(R"({"shotDelay": 0, "shotInterval": 0.25})"));
    std::vector<int> sides;
    for (int salvo = 0; salvo < 3; ++salvo) {
        cannon.Shoot(*target);
        // The interval of 0.25 s is 4 frames. The fifth makes sure the gun is ready, as Shoot is
        // ignored while a salvo is running.
        Frames(5, kSixteenth);
        for (const Bullet* shell : NewShells()) {
            sides.push_back(Side(shell));
        }
    }
    EXPECT_EQ(sides, (std::vector<int>{-1, 1, -1}));

    auto& autoCannon = MakeGun<railguard::AutoCannon>("AutoCannon");
    autoCannon.Init(
        Damage(1, 1),
        Shoot<AutoCannonShootData>(
            R"({"shotDelay": 0, "shotInterval": 0.25, "burstCount": 3, "burstInterval": 0.0625})"));
    sides.clear();
    for (int salvo = 0; salvo < 2; ++salvo) {
        autoCannon.Shoot(*target);
        // A burst takes two gaps of one frame and then 4 frames of interval, so 8 frames are
        // enough to be ready again.
        Frames(8, kSixteenth);
        for (const Bullet* shell : NewShells()) {
            sides.push_back(Side(shell));
        }
    }
    // Three rounds on two barrels end on the left, so the second burst must open on the right.
    // Starting each burst on the left would give -1, 1, -1 twice.
    EXPECT_EQ(sides, (std::vector<int>{-1, 1, -1, 1, -1, 1}))
        << "the second burst starts where the first left off";
}

TEST_F(ProjectileGunTest, SimultaneousBarrelsFireTogetherEachShellWithItsOwnDamageCopy) {
    auto& cannon = MakeGun<railguard::Cannon>("Cannon", "Simultaneously");
    cannon.Init(Damage(1, 1000), Shoot<CannonShootData>(R"({"shotDelay": 0, "shotInterval": 1})"));
    cannon.Shoot(*target);
    Step(kSixteenth);
    const std::vector<Bullet*> shells = NewShells();
    ASSERT_EQ(shells.size(), 2u);
    EXPECT_EQ(Side(shells[0]), -1);
    EXPECT_EQ(Side(shells[1]), 1);
    // Different addresses show that the shells do not share one damage record, so a roll made for
    // one cannot become the result of the other.
    EXPECT_NE(&shells[0]->Damage(), &shells[1]->Damage());
    EXPECT_FALSE(shells[0]->Damage().ResultDamage().has_value()) << "copies are taken before any roll";
    EXPECT_TRUE(cannon.GetSceneObject()
                    .GetTransform()
                    .Find("Left/Source")
                    ->GetComponent<platform::ParticleSystem>()
                    ->IsPlaying())
        << "the flashing barrel flashed";
    // Together with the step above, 3 frames have passed, which covers the port's delay of 0.125
    // s, or 2 frames.
    Frames(2, kSixteenth);
    int casings = 0;
    for (platform::SceneObject* root : engine().Roots()) {
        casings += root->GetComponent<railguard::Sleeve>() && root->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(casings, 1) << "only the left barrel has an ejection port";
}

TEST_F(ProjectileGunTest, AFiringBehaviourWithoutRulesIsLoggedAndFiresNothing) {
    auto& cannon = MakeGun<railguard::Cannon>("Cannon");
    cannon.Init(Damage(1, 1), Shoot<CannonShootData>(R"({"shotDelay": 0, "shotInterval": 0.5})"));
    // 7 is cast in to get a behaviour that the gun has no rule for. It is set after Init, so the
    // gun has to notice it when it fires.
    cannon.gunBarrel.firingBehaviour = static_cast<railguard::FiringBehaviour>(7);
    cannon.Shoot(*target);
    Step(kSixteenth);
    EXPECT_TRUE(NewShells().empty());
    EXPECT_TRUE(logCapture.HasError("FiringBehaviour of 7 is not implemented"));
    EXPECT_FALSE(cannon.IsReady()) << "the salvo still keeps its waits";
    // The interval of 0.5 s is 8 frames, and one frame has already passed.
    Frames(8, kSixteenth);
    EXPECT_TRUE(cannon.IsReady());
}

// Content that says so does not load; a gun handed such a prototype in code still must not
// fail in battle.
TEST_F(ProjectileGunTest, AGunWhosePrototypeIsNoProjectileFiresNothingInsteadOfFailing) {
    testsupport::TempContent crates;
    crates.Write("prototypes/Crate.json", R"({"type": "Prototype", "root": {"name": "Crate"}})");
    const auto crateAssets = platform::AssetDatabase::Load(crates.Root());
    ASSERT_TRUE(crateAssets->Ok());
    platform::SceneObject& gun = Make("Gun");
    // The object stays inactive until its fields are filled in. The complaint about the pool is
    // expected as soon as it is activated, so the projectile has to be in place before that.
    gun.SetActive(false);
    auto& cannon = gun.AddComponent<railguard::Cannon>();
    cannon.projectile = platform::AssetRef<platform::Prototype>(
        "prototypes/Crate", crateAssets->Get<platform::Prototype>("prototypes/Crate"));
    // One barrel with a shot source is enough for the salvo to have something to fire from, so the
    // missing pool is what keeps it from firing.
    cannon.gunBarrel.gunBarrels.emplace_back().shotSource = &gun.GetTransform();
    gun.SetActive(true);
    EXPECT_TRUE(logCapture.HasError("prototypes/Crate.json cannot be pooled"));
    EXPECT_EQ(cannon.ProjectilePool(), nullptr);
    cannon.Init(Damage(1, 1), Shoot<CannonShootData>(R"({"shotDelay": 0, "shotInterval": 0.5})"));
    cannon.Shoot(*target);
    // 10 frames are 0.625 s, past the shot interval of 0.5 s.
    Frames(10, kSixteenth);
    EXPECT_TRUE(cannon.IsReady()) << "the salvo ran to its end";
    for (platform::SceneObject* root : engine().Roots()) {
        EXPECT_NE(root->Name(), "Crate");
    }
}

TEST_F(ProjectileGunTest, EveryShellRollsItsOwnDamageWhenItHits) {
    // A wall across the shells' path with a unit that takes their hits.
    platform::SceneObject& wall = Make("Wall");
    // Far enough that every salvo is out before the first shell hits and returns to the pool.
    wall.GetTransform().SetPosition({0, 0, 20});
    wall.AddComponent<platform::BoxCollider>().SetSize({6, 2, 1});
    auto& unit = wall.AddComponent<railguard::Unit>();
    // Six shells can take 6000 at most, so the unit outlives them all and the total can be read
    // from its health.
    auto health = std::make_shared<railguard::ValueData>(100000.0f, 100000.0f);
    unit.Init(railguard::Team(2), health);

    auto& cannon = MakeGun<railguard::Cannon>("Cannon", "Simultaneously");
    cannon.Init(Damage(1, 1000),
                Shoot<CannonShootData>(R"({"shotDelay": 0, "shotInterval": 0.125, "shotDistance": 1})"));
    std::vector<Bullet*> shells;
    for (int salvo = 0; salvo < 3; ++salvo) {
        cannon.Shoot(*target);
        // 3 frames are 0.1875 s, longer than the interval of 0.125 s, so the next Shoot is
        // accepted.
        Frames(3, kSixteenth);
        for (Bullet* shell : NewShells()) {
            shells.push_back(shell);
        }
    }
    // Time for the shells to reach the wall. The pointers stay usable after a hit because the
    // shells go back to the pool instead of being destroyed.
    Frames(40, kSixteenth);
    // Three salvos from two barrels.
    ASSERT_EQ(shells.size(), 6u);
    std::set<int> amounts;
    int total = 0;
    for (Bullet* shell : shells) {
        ASSERT_TRUE(shell->Damage().ResultDamage().has_value()) << "every shell hit";
        amounts.insert(*shell->Damage().ResultDamage());
        total += *shell->Damage().ResultDamage();
    }
    // The set drops equal amounts, so a single entry would mean that one roll served all six
    // shells. Six separate rolls between 1 and 1000 would hardly all agree.
    EXPECT_GT(amounts.size(), 1u) << "not one amount shared by all";
    EXPECT_FLOAT_EQ(health->CurrentValue(), 100000.0f - static_cast<float>(total));
    EXPECT_FALSE(cannon.DamageData().ResultDamage().has_value()) << "the gun's own record is never rolled";
}

TEST_F(ProjectileGunTest, ShellsFlyThroughTheirOwnSidesTrainAndHitTheEnemyBehindIt) {
    // Both sides take a turn, so a rule that happens to fit only one team number does not pass.
    // The enemy is 3 - side: team 2 for side 1 and team 1 for side 2.
    for (const int side : {1, 2}) {
        SCOPED_TRACE("gun of team " + std::to_string(side));
        const railguard::Team own(side);
        const railguard::Team enemy(3 - side);
        // A wall with a unit of `team` across the shells' path at `z`.
        const auto wall = [this](const char* name, float z, railguard::Team team) {
            platform::SceneObject& object = Make(name);
            object.GetTransform().SetPosition({0, 0, z});
            object.AddComponent<platform::BoxCollider>().SetSize({6, 2, 1});
            auto health = std::make_shared<railguard::ValueData>(1000.0f, 1000.0f);
            object.AddComponent<railguard::Unit>().Init(team, health);
            return health;
        };
        // The gun rides a carriage of its side, with another of its carriages in the line of fire.
        platform::SceneObject& carriage = Make("Carriage");
        carriage.AddComponent<railguard::Unit>().Init(own,
                                                      std::make_shared<railguard::ValueData>(10.0f, 10.0f));
        const auto ownHealth = wall("Own", 5, own);
        const auto enemyHealth = wall("Enemy", 15, enemy);
        auto& cannon = MakeGun<railguard::Cannon>("Cannon", "Simultaneously");
        // The gun is never given a team. Hanging it under the carriage is what ties it to that
        // side, so this comes before it shoots.
        cannon.GetTransform().SetParent(&carriage.GetTransform(), false);
        cannon.Init(Damage(10, 10),
                    Shoot<CannonShootData>(R"({"shotDelay": 0, "shotInterval": 1, "shotDistance": 1})"));
        cannon.Shoot(*target);
        Frames(40, kSixteenth);
        EXPECT_FLOAT_EQ(ownHealth->CurrentValue(), 1000.0f) << "its own side is never hit";
        // Two shells of 10 take 1000 down to 980. Their own wall at z = 5 stands in front of this
        // one at z = 15, so they have to pass through it first.
        EXPECT_FLOAT_EQ(enemyHealth->CurrentValue(), 980.0f) << "both shells went on to the enemy";
        // The walls must go before the next turn. The team 1 wall left at z = 5 would be an enemy
        // to the team 2 gun and would stop its shells. The gun goes with the carriage it hangs
        // under.
        for (const char* name : {"Carriage", "Own", "Enemy"}) {
            for (platform::SceneObject* root : engine().Roots()) {
                if (root->Name() == name) {
                    engine().Destroy(*root);
                }
            }
        }
        Step(kSixteenth);
    }
}

TEST_F(ProjectileGunTest, LaunchSpeedComesFromTheShotDistanceAndTheWorldsGravity) {
    struct Case {
        const char* kind;
        float gravityY;
        const char* shootData;
        float speed;
    };
    // The speeds fit the root of distance times gravity divided by the angle in radians. For the
    // mortar at 45 degrees, 50 * 9.81 / 0.7854 is about 624.5, whose root is 24.99. The cannon
    // rows agree with an angle of 1 degree: 100 * 9.81 / 0.01745 gives 237.09 squared.
    const Case cases[] = {
        {"Cannon", -9.81f, R"({"shotDistance": 100})", 237.09f},
        {"Cannon", -9.81f, R"({"shotDistance": 10})", 74.97f},
        {"Cannon", 9.81f, R"({"shotDistance": 100})", 237.09f},  // only the size of gravity counts
        {"Cannon", -20.0f, R"({"shotDistance": 50})", 239.37f},
        {"Mortar", -9.81f, R"({"shotDistance": 50, "shootAngle": 45})", 24.99f},
        {"Mortar", -9.81f, R"({"shotDistance": 50})", 167.65f},  // the default angle, 1
        {"Mortar", -20.0f, R"({"shotDistance": 20, "shootAngle": 30})", 27.64f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.shootData);
        // Gravity is set before the gun is made and fired, since the expected speed depends on it.
        // The shells themselves ignore gravity, so the speed read after a frame is still the
        // launch speed.
        engine().Global<platform::PhysicsWorld>().SetGravity({0, c.gravityY, 0});
        ProjectileGun* gun = nullptr;
        if (std::string(c.kind) == "Cannon") {
            auto& cannon = MakeGun<railguard::Cannon>(c.kind);
            cannon.Init(Damage(1, 1), Shoot<CannonShootData>(c.shootData));
            gun = &cannon;
        } else {
            auto& mortar = MakeGun<railguard::Mortar>(c.kind);
            mortar.Init(Damage(1, 1), Shoot<MortarShootData>(c.shootData));
            gun = &mortar;
        }
        gun->Shoot(*target);
        Step(kSixteenth);
        const std::vector<Bullet*> shells = NewShells();
        // The guns fire alternately, so a single shot gives a single shell.
        ASSERT_EQ(shells.size(), 1u);
        const glm::vec3 velocity = shells[0]->RigidBody()->Velocity();
        EXPECT_NEAR(glm::length(velocity), c.speed, 0.01f);
        EXPECT_NEAR(glm::normalize(velocity).z, 1.0f, 1e-5f) << "no scatter: straight along the barrel";
        engine().Destroy(gun->GetSceneObject());
        Step(kSixteenth);
    }
}

TEST_F(ProjectileGunTest, CannonAndMortarBarrelsRecoilAndSpringBack) {
    struct Case {
        const char* kind;
        float punch;
        float duration;
    };
    // A punch of 0 marks the gun that must not recoil. The others are pushed along -z by the punch
    // and must be back after the duration.
    for (const Case& c :
         {Case{"Cannon", -0.5f, 0.25f}, Case{"Mortar", -0.3f, 0.3f}, Case{"AutoCannon", 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.kind);
        const std::string kind = c.kind;
        ProjectileGun* gun = nullptr;
        const char* shoot = R"({"shotDelay": 0, "shotInterval": 5})";
        if (kind == "Cannon") {
            // With both barrels firing, the right one recoils on the first shot; alternate firing
            // would start with the left.
            auto& cannon = MakeGun<railguard::Cannon>(kind, "Simultaneously");
            cannon.Init(Damage(1, 1), Shoot<CannonShootData>(shoot));
            gun = &cannon;
        } else if (kind == "Mortar") {
            auto& mortar = MakeGun<railguard::Mortar>(kind, "Simultaneously");
            mortar.Init(Damage(1, 1), Shoot<MortarShootData>(shoot));
            gun = &mortar;
        } else {
            auto& autoCannon = MakeGun<railguard::AutoCannon>(kind, "Simultaneously");
            // The burst count of 1 makes sure a round is fired, so the missing recoil is not just
            // a missing shot.
            autoCannon.Init(Damage(1, 1), Shoot<AutoCannonShootData>(
                                              R"({"shotDelay": 0, "shotInterval": 5, "burstCount": 1})"));
            gun = &autoCannon;
        }
        platform::Transform& barrel = *gun->GetSceneObject().GetTransform().Find("Right");
        const glm::vec3 rest = barrel.LocalPosition();
        gun->Shoot(*target);
        float deepest = 0.0f;
        // 8 steps of 1/128 s cover 1/16 s. The small steps catch the deepest point, which a single
        // frame of 1/16 s could skip.
        for (int frame = 0; frame < 8; ++frame) {
            Step(1.0f / 128.0f);
            deepest = std::min(deepest, barrel.LocalPosition().z - rest.z);
        }
        if (c.punch == 0.0f) {
            EXPECT_EQ(barrel.LocalPosition(), rest) << "no recoil";
        } else {
            // The offsets are negative, so smaller means further back. For the cannon the deepest
            // point has to lie between -0.125 and -0.505, which is a quarter of the punch and one
            // percent beyond it.
            EXPECT_LT(deepest, 0.25f * c.punch) << "thrown back toward -z";
            EXPECT_GT(deepest, 1.01f * c.punch) << "no further than the punch";
            // The cast rounds down and the 2 extra frames make up for it: 0.3 / 0.0625 is 4.8, so
            // the mortar gets 4 + 2 = 6 frames, or 0.375 s.
            Frames(static_cast<int>(c.duration / kSixteenth) + 2, kSixteenth);
            EXPECT_NEAR(glm::distance(barrel.LocalPosition(), rest), 0.0f, 1e-4f) << "and back at rest";
        }
        engine().Destroy(gun->GetSceneObject());
        Step(kSixteenth);
    }
}

}  // namespace
