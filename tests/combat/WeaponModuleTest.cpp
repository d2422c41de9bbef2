/*
 * Builds whole weapon modules from JSON prototypes and lets them fight in a stepped physics world.
 * The setup writes the prototypes, deriving the minigun and mortar modules from the cannon's text,
 * and loads them; a test then instantiates a module, gives it template data through Init, and
 * starts its state machine with Run followed by ToFightState. From there only the stepping of
 * frames drives finding, aiming and shooting, and the tests read the outcome from the target's
 * health, the turret's angles and the finder's target. Two tests instead stop after Init and look
 * at what it set up or refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "combat/AutoCannonModule.h"
#include "combat/Bullet.h"
#include "combat/Cannon.h"
#include "combat/CannonModule.h"
#include "combat/GunState_Fighting.h"
#include "combat/Minigun.h"
#include "combat/MortarModule.h"
#include "combat/Targets.h"
#include "data/ModuleTemplates.h"
#include "movement/EnergyGenerator.h"
#include "movement/TrainMover.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"
#include "support/ReadContent.h"
#include "support/TempContent.h"
#include "world/Utils.h"

using railguard::CannonModule;
using railguard::Team;
using railguard::Unit;

namespace {

// A cannon module as content authors one: unit, finder and machine on the root, a turret
// whose muzzle carries the cannon and its one barrel, and a wreck shown when it is dead.
const char* const kModule = R"({"type": "Prototype", "root": {"name": "CannonModule", "components": [
    {"type": "Unit", "targetPoint": "Aim"},
    {"type": "TargetFinder"},
    {"type": "GunStateMachine"},
    {"type": "DeathHandler", "forEnable": ["Wreck"], "forDisable": ["Body"]},
    {"type": "CannonModule", "unit": {"path": "", "component": "Unit"},
     "gun": {"path": "Tower/Muzzle", "component": "Cannon"}, "tower": {"path": "Tower", "component": "Tower"},
     "targetFinder": {"path": "", "component": "TargetFinder"},
     "stateMachine": {"path": "", "component": "GunStateMachine"}}],
  "children": [
    {"name": "Aim", "position": [0, 0.5, 0]},
    {"name": "Body"},
    {"name": "Wreck", "active": false},
    {"name": "Tower", "components": [{"type": "Tower", "muzzle": "Tower/Muzzle", "towerSpeed": 720,
       "muzzleSpeed": 720, "muzzleScope": {"min": -10, "max": 45}}],
     "children": [{"name": "Muzzle", "components": [{"type": "Cannon", "projectile": "prototypes/Shell",
       "gunBarrel": {"gunBarrels": [{"shotSource": "Tower/Muzzle/Source"}]}}],
       "children": [{"name": "Source", "position": [0, 0, 1.5]}]}]}]}})";

// Only the current health varies while the maximum stays at 100, so a health of 0 describes a
// destroyed module. The number is printed with six decimals, 100 as 100.000000, which is still
// valid JSON.
std::string Template(float health) {
    return R"({"id": 1, "healthData": {"currentValue": )" + std::to_string(health) +
           R"(, "maxValue": 100}, "damage": {"damageRange": {"min": 10, "max": 20}},
              "shootData": {"shotDelay": 0.1, "shotInterval": 0.4, "shotDistance": 20, "range": 30}})";
}

// One frame is one physics step.
class WeaponModuleTest : public testsupport::EngineFixture {
protected:
    // In seconds, so 50 frames make one second of play and the 500-frame limit of the first test
    // is ten seconds.
    static constexpr float kTick = 0.02f;

    void SetUp() override {
        engine().Global<platform::PhysicsWorld>();
        content.Write("prototypes/Shell.json", R"({"type": "Prototype", "root": {"name": "Shell",
          "tag": "DamageDealer", "components": [
            {"type": "SphereCollider", "radius": 0.05},
            {"type": "Rigidbody", "useGravity": false, "collisionDetectionMode": "Continuous"},
            {"type": "Bullet", "lifetime": 3}]}})");
        // Paths in the module's text start at the prototype's root, and an empty path means the
        // root itself: the Unit is found at "" and the Cannon at "Tower/Muzzle".
        content.Write("prototypes/CannonModule.json", kModule);
        // The autocannon module's prototype may carry a minigun in the autocannon's place.
        std::string minigun = kModule;
        // The counts are the lengths of the searched texts, 22, 21 and 16 characters, and must
        // change with them. The closing quote in the pattern keeps "Cannon" from matching the
        // start of "CannonModule". If the module's text is reworded so that a pattern is no longer
        // found, replace throws std::out_of_range.
        minigun.replace(minigun.find(R"("type": "CannonModule")"), 22, R"("type": "AutoCannonModule")");
        minigun.replace(minigun.find(R"("component": "Cannon")"), 21, R"("component": "Minigun")");
        minigun.replace(minigun.find(R"("type": "Cannon")"), 16, R"("type": "Minigun")");
        content.Write("prototypes/MinigunModule.json", minigun);
        // A mortar's turret only elevates between 35 and 80 degrees; its shells fall.
        content.Write("prototypes/MortarShell.json", R"({"type": "Prototype", "root": {"name": "Shell",
          "tag": "DamageDealer", "components": [
            {"type": "SphereCollider", "radius": 0.1},
            {"type": "Rigidbody", "collisionDetectionMode": "Continuous"},
            {"type": "Bullet", "lifetime": 6}]}})");
        std::string mortar = kModule;
        // Only the first pair spells out its type, which is what the loop's list is deduced from;
        // the others are converted to it. Each pattern occurs once in the module's text, so
        // replacing the first match is enough.
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{R"("type": "CannonModule")", R"("type": "MortarModule")"},
              {R"("component": "Cannon")", R"("component": "Mortar")"},
              {R"("type": "Cannon")", R"("type": "Mortar")"},
              {R"("min": -10, "max": 45)", R"("min": 35, "max": 80)"},
              {"prototypes/Shell", "prototypes/MortarShell"}}) {
            mortar.replace(mortar.find(from), from.size(), to);
        }
        content.Write("prototypes/MortarModule.json", mortar);
        // Loading comes after the last write, since the tests take their prototypes from this
        // database. A failed assertion here keeps the test body from running, and the first error
        // is read only in that case.
        assets = platform::AssetDatabase::Load(content.Root());
        ASSERT_TRUE(assets->Ok()) << assets->Errors().front().ToString();
    }

    // A player mortar module with 20-damage shells, lobbed at 45 degrees over 20 units.
    railguard::MortarModule& Mortar() {
        // The prototype is instantiated first and gets its health, damage and shooting values only
        // through Init. Equal ends of the damage range fix the damage at 20, so a dummy with 50
        // health falls to the third shell.
        auto& module = assets->Get<platform::Prototype>("prototypes/MortarModule")
                           ->Instantiate<railguard::MortarModule>(engine());
        const auto mortarTemplate = testsupport::ReadContent<railguard::MortarModuleTemplate>(
            R"({"id": 1, "healthData": {"currentValue": 100, "maxValue": 100},
                "damage": {"damageRange": {"min": 20, "max": 20}},
                "shootData": {"shotDelay": 0.1, "shotInterval": 0.5, "shotDistance": 20, "range": 24, "shootAngle": 45}})");
        module.Init(mortarTemplate->GetData(Team(1)));
        return module;
    }
    // Lets the module fight until `target` dies, for at most 600 frames.
    void Fight(railguard::MortarModule& module, const Unit& target) {
        // The machine is run before it is ordered to fight. The loop ends on the target's death or
        // after 600 frames, which is 12 seconds, so the caller still has to check which of the two
        // it was.
        module.stateMachine->Run();
        module.stateMachine->ToFightState();
        for (int frames = 0; !target.IsDead() && frames < 600; ++frames) {
            Step(kTick);
        }
    }

    // A player module built and given data of a template with `health`, as a carriage does.
    CannonModule& Install(float health) {
        // A new module on every call, of team 1, while the dummy belongs to team 2. With a health
        // of 0 it is already dead when this returns.
        auto& module =
            assets->Get<platform::Prototype>("prototypes/CannonModule")->Instantiate<CannonModule>(engine());
        const auto cannonTemplate =
            testsupport::ReadContent<railguard::CannonModuleTemplate>(Template(health));
        module.Init(cannonTemplate->GetData(Team(1)));
        return module;
    }

    // An enemy dummy off to the right, well within range.
    Unit& Dummy() {
        platform::SceneObject& object = Make("Dummy");
        // Seen from the origin the dummy is about 18.97 units away (the root of 6 * 6 + 18 * 18)
        // and about 18.4 degrees to the right. That lies within the shot distance of 20, and the
        // tests on range, turning and turret limits depend on it.
        object.GetTransform().SetPosition({6, 0, 18});
        object.AddComponent<platform::BoxCollider>().SetSize({3, 3, 3});
        Unit& dummy = object.AddComponent<Unit>();
        // No prototype fills in this reference here, so it is set by hand before the unit is
        // initialised.
        dummy.targetPoint = &object.GetTransform();
        dummy.Init(Team(2), std::make_shared<railguard::ValueData>(50.0f, 50.0f));
        return dummy;
    }

    // Counts the root objects that carry a Bullet at the moment of the call. It is not a running
    // total: a shell that is no longer among the roots is not counted.
    int ShellsFired() {
        int count = 0;
        for (platform::SceneObject* root : engine().Roots()) {
            count += root->GetComponent<railguard::Bullet>() ? 1 : 0;
        }
        return count;
    }

    // Compares addresses, so it looks for this very unit and not for one with equal values.
    static bool Listed(const Unit& unit) {
        const auto& all = railguard::Targets::CurrentTargets();
        return std::find(all.begin(), all.end(), &unit) != all.end();
    }

    // Members are destroyed in reverse order, so the database declared after the content goes
    // first.
    testsupport::TempContent content;
    std::unique_ptr<platform::AssetDatabase> assets;
};

TEST_F(WeaponModuleTest, AModuleFromItsPrototypeFindsAimsAndShootsADummyDead) {
    Unit& dummy = Dummy();
    CannonModule& module = Install(100.0f);
    // The checks below go through these references, so the test stops here if the prototype left
    // one of them unset.
    ASSERT_TRUE(module.unit && module.gun && module.tower && module.targetFinder && module.stateMachine);
    EXPECT_EQ(module.unit->Team(), Team(1));
    // Both sides are shared pointers and compare by address: the unit must hold the same health
    // record as the data, not a copy with equal numbers, so that damage to one shows in the other.
    EXPECT_EQ(module.unit->HealthData(),
              std::dynamic_pointer_cast<railguard::CannonModuleData>(module.Data())->HealthData())
        << "the data's own record";
    EXPECT_FLOAT_EQ(module.targetFinder->Range(), 30.0f);
    EXPECT_EQ(module.gun->ShootData()->ShotDistance(), 20);
    EXPECT_EQ(module.gun->DamageData().DamageRange().max, 20);

    int hits = 0;
    const platform::EventToken token =
        dummy.OnTakeDamage.Subscribe([&hits](Unit&, railguard::DamageData&) { ++hits; });
    module.stateMachine->Run();
    module.stateMachine->ToFightState();
    int frames = 0;
    // The limit keeps a module that never hits from hanging the test.
    while (!dummy.IsDead() && frames < 500) {
        Step(kTick);
        ++frames;
    }
    ASSERT_TRUE(dummy.IsDead()) << "the dummy is still at " << dummy.HealthData()->CurrentValue();
    EXPECT_GE(hits, 3) << "50 health takes three shells of 10 to 20 at least";
    // The handler refers to the local counter, so it is taken off once the count has been read and
    // before more frames run.
    dummy.OnTakeDamage.Unsubscribe(token);
    // The dummy's bearing is about 18.4 degrees, so 10 leaves room for a turret that has not
    // settled exactly on it.
    EXPECT_GT(railguard::Utils::DegTo180(module.tower->GetTransform().LocalEulerAngles().y), 10.0f)
        << "the turret turned right toward the dummy";
    EXPECT_TRUE(dynamic_cast<railguard::GunState_Fighting*>(
        module.stateMachine->StateMachine()->CurrentState().get()))
        << "still fighting";

    // The dead dummy is forgotten and the gun stands down.
    Frames(30, kTick);
    EXPECT_EQ(module.targetFinder->Target(), nullptr);
    EXPECT_FALSE(module.gun->IsShooting());
}

TEST_F(WeaponModuleTest, AMortarAimsAlongItsBallisticArcAndLandsItsShellsOnTheDummy) {
    Unit& dummy = Dummy();
    railguard::MortarModule& module = Mortar();
    Fight(module, dummy);
    EXPECT_TRUE(dummy.IsDead()) << "the dummy is still at " << dummy.HealthData()->CurrentValue() << " after "
                                << ShellsFired() << " shells";
    // A raised muzzle has a negative rotation about x, so the sign is turned to make the elevation
    // positive.
    const float elevation = -railguard::Utils::DegTo180(module.tower->Muzzle()->LocalEulerAngles().x);
    // If 45 degrees carries a shell 20 units over level ground, the roughly 18.97 units to the
    // dummy need sin(2a) = 0.949 at the same speed, which gives about 36 or 54 degrees. Only the
    // second passes.
    EXPECT_GT(elevation, 45.0f) << "a lobbed shot takes the high arc";
}

TEST_F(WeaponModuleTest, AMortarOnARunningTrainLandsItsShellsOnATrainRunningAlongside) {
    // A shell is seconds in the air, in which both trains run on well past a carriage length.
    auto running = [this](const char* name) -> platform::SceneObject& {
        platform::SceneObject& train = Make(name);
        auto& mover = train.AddComponent<railguard::TrainMover>();
        // With equal start and top speed the train has no stretch of acceleration, and both trains
        // keep the same pace. The speeds are set before the mover is told to move.
        mover.startSpeed = 8.0f;
        mover.maxSpeed = 8.0f;
        mover.Move();
        return train;
    };
    Unit& dummy = Dummy();
    // Mortar and dummy ride on separate trains and keep their distance to each other, while in the
    // world both move on. A shell aimed at the place where the dummy was when it was fired would
    // come down behind it.
    dummy.GetTransform().SetParent(&running("EnemyTrain").GetTransform());
    railguard::MortarModule& module = Mortar();
    module.GetTransform().SetParent(&running("OwnTrain").GetTransform());
    Fight(module, dummy);
    EXPECT_TRUE(dummy.IsDead()) << "the dummy is still at " << dummy.HealthData()->CurrentValue() << " after "
                                << ShellsFired() << " shells";
    // The dummy starts at z = 18, and three seconds at 8 units a second add 24, so it must have
    // passed 42. This guards against a pass with trains that stood still.
    EXPECT_GT(dummy.GetTransform().Position().z, 18.0f + 8.0f * 3.0f) << "the trains ran all along";
}

TEST_F(WeaponModuleTest, AModuleLooksOnlyForTargetsItsTurretCanBearOn) {
    CannonModule& module = Install(100.0f);
    // The limits are narrowed on the live turret before the machine runs. The dummy at about 18
    // degrees stays inside them, while the other unit stands at 90 degrees.
    module.tower->towerScopes = railguard::Scope(-30, 30);
    // Nearer, but square to the right, where the turret never turns.
    platform::SceneObject& aside = Make("Aside");
    // At 8 units it is closer than the dummy at almost 19, so a finder that went by distance alone
    // would choose it.
    aside.GetTransform().SetPosition({8, 0, 0});
    Unit& unreachable = aside.AddComponent<Unit>();
    unreachable.targetPoint = &aside.GetTransform();
    unreachable.Init(Team(2), std::make_shared<railguard::ValueData>(50.0f, 50.0f));
    Unit& dummy = Dummy();
    module.stateMachine->Run();
    module.stateMachine->ToFightState();
    Frames(3, kTick);
    EXPECT_EQ(module.targetFinder->Target(), &dummy);
    // A target the player hands it is dropped as soon as the turret's limits show it out of reach.
    module.targetFinder->SetTarget(&unreachable);
    Step(kTick);
    // Only asks that the unreachable unit is gone, leaving open whether the finder has already
    // chosen the dummy again after a single step.
    EXPECT_NE(module.targetFinder->Target(), &unreachable);
    Frames(100, kTick);
    EXPECT_TRUE(dummy.IsDead());
    EXPECT_FALSE(unreachable.IsDead());
}

TEST_F(WeaponModuleTest, AModuleInstalledWithNoHealthIsAWreckThatNeverAimsOrFires) {
    Unit& dummy = Dummy();
    // The state checked next comes from Init alone, as the state machine has not been started yet.
    // The prototype has the wreck inactive and the body active, so both must have been switched.
    CannonModule& module = Install(0.0f);
    EXPECT_TRUE(module.unit->IsDead());
    EXPECT_FALSE(Listed(*module.unit)) << "out of the target registry";
    EXPECT_TRUE(module.GetTransform().Find("Wreck")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(module.GetTransform().Find("Body")->GetSceneObject().ActiveSelf());

    module.stateMachine->Run();
    module.stateMachine->ToFightState();
    // Even a target handed in directly (the player's choice) and a direct order to shoot.
    module.targetFinder->SetTarget(&dummy);
    // Goes straight to the gun, past the finder and the state machine, so the gun itself has to
    // refuse.
    module.gun->Shoot(dummy);
    // Two seconds, the same span in which the intact module of the previous test has to kill its
    // dummy, so silence here is not just a lack of time.
    Frames(100, kTick);
    EXPECT_EQ(ShellsFired(), 0);
    EXPECT_FLOAT_EQ(module.tower->GetTransform().LocalEulerAngles().y, 0.0f) << "never aimed";
    EXPECT_FALSE(dummy.IsDead());
    EXPECT_FLOAT_EQ(dummy.HealthData()->CurrentValue(), 50.0f);
}

TEST_F(WeaponModuleTest, AnAutocannonModuleSetsUpTheMinigunItsPrototypeCarries) {
    auto& module = assets->Get<platform::Prototype>("prototypes/MinigunModule")
                       ->Instantiate<railguard::AutoCannonModule>(engine());
    // The template leaves out the damage and the other shooting values; only the range and the
    // burst count are given and checked.
    const auto autoCannon = testsupport::ReadContent<railguard::AutoCannonModuleTemplate>(
        R"({"id": 2, "healthData": {"currentValue": 40, "maxValue": 40},
            "shootData": {"range": 25, "burstCount": 12}})");
    module.Init(autoCannon->GetData(Team(2)));
    // The cast shows that the reference really holds the minigun, although the module was written
    // for an autocannon, and gives access to the minigun's own shooting data.
    auto* minigun = dynamic_cast<railguard::Minigun*>(module.gun.Get());
    ASSERT_TRUE(minigun);
    ASSERT_TRUE(minigun->ShootData());
    EXPECT_EQ(minigun->ShootData()->BurstCount(), 12);
    EXPECT_FLOAT_EQ(module.targetFinder->Range(), 25.0f);
    EXPECT_EQ(module.unit->Team(), Team(2));
    // The machine exists after Init, without a call to Run; the next test relies on the reverse,
    // that it is absent when Init refuses.
    EXPECT_TRUE(module.stateMachine->StateMachine());
}

TEST_F(WeaponModuleTest, DataOfAnotherKindIsRefusedBeforeAnythingIsSetUp) {
    auto& module =
        assets->Get<platform::Prototype>("prototypes/CannonModule")->Instantiate<CannonModule>(engine());
    const auto autoCannon = testsupport::ReadContent<railguard::AutoCannonModuleTemplate>(R"({"id": 2})");
    try {
        // The data comes from an autocannon template while the module is a cannon's. Reaching the
        // line after this one fails the test, and an exception of another type is not caught here
        // and fails it as well.
        module.Init(autoCannon->GetData(Team(1)));
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Data is AutoCannonModuleData but expected CannonModuleData");
    }
    // Both are still null, so the check of the data's kind must come before Init hands out the
    // health record or builds the state machine.
    EXPECT_EQ(module.unit->HealthData(), nullptr);
    EXPECT_EQ(module.stateMachine->StateMachine(), nullptr);
}

}  // namespace
