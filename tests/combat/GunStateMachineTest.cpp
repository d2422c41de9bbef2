/*
 * Drives the gun and railgun state machines through idle, fighting and death with a real unit,
 * finder and tower but a recording gun. StartFight connects the parts, records each state that
 * becomes current, runs the machine and asks for the fight; the tests then step frames and check
 * target, turret angle and shots. Much of it is about the exact frame in which something happens,
 * so the number of steps between checks matters. The salvo ends only when a test says so or the
 * machine stops the gun, which keeps the gun's timing out of the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/Gun.h"
#include "combat/GunStateMachine.h"
#include "combat/GunState_Death.h"
#include "combat/GunState_Fighting.h"
#include "combat/GunState_Idle.h"
#include "combat/IEnabled.h"
#include "combat/RailgunStateMachine.h"
#include "combat/RailgunState_Fighting.h"
#include "combat/RailgunState_Idle.h"
#include "combat/TargetFinder.h"
#include "combat/Targets.h"
#include "combat/Tower.h"
#include "combat/Unit.h"
#include "data/ValueData.h"
#include "support/EngineFixture.h"
#include "world/Utils.h"

using railguard::GunStateMachine;
using railguard::ITargetable;
using railguard::Team;
using railguard::Unit;

namespace {

// A gun whose salvo lasts until the test ends it: it records what it was told.
class TestGun : public railguard::Gun, public railguard::IEnabled {
public:
    // Readiness is just the opposite of shooting, so after one shot the gun stays busy until
    // FinishSalvo or StopShooting.
    bool IsReady() const override { return !IsShooting(); }
    void Shoot(ITargetable& target) override {
        shots.push_back(&target);
        SetIsShooting(true);
    }
    // Counts each call, even when nothing is being fired, so a needless stop shows up in the
    // tests.
    void StopShooting() override {
        ++stops;
        SetIsShooting(false);
    }
    void Enable(bool value) override { SetEnabled(value); }
    void FinishSalvo() { SetIsShooting(false); }

    std::vector<ITargetable*> shots;
    int stops = 0;
};

const Team kPlayer(1);
const Team kEnemy(2);

// A gun module looking along +z: a unit, finder, gun and machine on its root, and a tower
// with its muzzle below it.
template <class Machine>
class GunStateMachineFixture : public testsupport::EngineFixture {
protected:
    // Only the finder is initialised here. Unit and machine are left to StartFight or to the test,
    // so that speeds, angles or health can be changed first.
    void SetUp() override {
        module = &Make("Module");
        unit = &module->AddComponent<Unit>();
        finder = &module->AddComponent<railguard::TargetFinder>();
        gun = &module->AddComponent<TestGun>();
        machine = &module->AddComponent<Machine>();
        tower = &Make("Tower", module).AddComponent<railguard::Tower>();
        tower->muzzle = &Make("Muzzle", &tower->GetSceneObject()).GetTransform();
        tower->towerSpeed = 10000.0f;  // aims within a frame
        tower->muzzleSpeed = 10000.0f;
        tower->muzzleScope = railguard::Scope(-90, 90);
        finder->Init(kPlayer, 20.0f);
        health = std::make_shared<railguard::ValueData>(100.0f, 100.0f);
    }

    // Sets the parts up as a module does, runs the machine and starts the fight.
    void StartFight() {
        // The unit is given its team and health before the machine is connected to it. Subscribing
        // ahead of Run is what lets the first idle state be recorded.
        unit->Init(kPlayer, health);
        machine->Init(unit, gun, tower, finder);
        machine->StateMachine()->OnStateUpdated.Subscribe(
            [this](VeyTools::SMRoutineState&) { states.push_back(machine->StateMachine()->CurrentState()); });
        machine->Run();
        machine->ToFightState();
    }

    Unit& Enemy(const std::string& name, glm::vec3 position) {
        platform::SceneObject& object = Make(name);
        object.GetTransform().SetPosition(position);
        Unit& enemy = object.AddComponent<Unit>();
        // The aim point is a child object of its own, so a test can hide it while the unit stays
        // active.
        enemy.targetPoint = &Make(name + "/Aim", &object).GetTransform();
        enemy.Init(kEnemy, std::make_shared<railguard::ValueData>(50.0f, 50.0f));
        return enemy;
    }

    template <class S>
    S* Current() const {
        // Gives null when the current state is of another type, so it serves both to fetch a state
        // and to test for one.
        return dynamic_cast<S*>(machine->StateMachine()->CurrentState().get());
    }
    // Converted to a signed angle, so a small turn to the left reads as a small negative number
    // and not as nearly 360.
    float Yaw() const { return railguard::Utils::DegTo180(tower->GetTransform().LocalEulerAngles().y); }

    platform::SceneObject* module = nullptr;
    Unit* unit = nullptr;
    railguard::TargetFinder* finder = nullptr;
    TestGun* gun = nullptr;
    Machine* machine = nullptr;
    railguard::Tower* tower = nullptr;
    std::shared_ptr<railguard::ValueData> health;
    // Every state that became current, kept alive so they can be told apart.
    std::vector<std::shared_ptr<VeyTools::SMRoutineState>> states;
};

using GunStateMachineTest = GunStateMachineFixture<GunStateMachine>;
using RailgunStateMachineTest = GunStateMachineFixture<railguard::RailgunStateMachine>;

TEST_F(GunStateMachineTest, FindsTurnsAndFiresWhenAimedAndReady) {
    // An enemy at x = 10, z = 10 stands at 45 degrees and about 14.1 away, inside the finder's
    // range of 20.
    Unit& enemy = Enemy("Enemy", {10, 0, 10});
    StartFight();
    Step();
    ASSERT_NE(Current<railguard::GunState_Fighting>(), nullptr);
    EXPECT_EQ(finder->Target(), &enemy) << "detected in the first fighting frame";
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f) << "no turning in a frame that started without a target";
    EXPECT_TRUE(gun->shots.empty());

    // The target found in the frame before is now aimed at and fired on within one frame, thanks
    // to the very fast turret.
    Step();
    EXPECT_NEAR(Yaw(), 45.0f, 1e-2f);
    EXPECT_EQ(gun->shots, std::vector<ITargetable*>{&enemy});
    Frames(3);
    EXPECT_EQ(gun->shots.size(), 1u) << "a busy gun is left alone";
    gun->FinishSalvo();
    Step();
    EXPECT_EQ(gun->shots.size(), 2u);
}

TEST_F(GunStateMachineTest, IdleTurnsOneStepTowardRestAndNoFurther) {
    tower->towerSpeed = 60.0f;  // one degree a frame
    tower->GetTransform().SetLocalEulerAngles({0, 30, 0});
    unit->Init(kPlayer, health);
    machine->Init(unit, gun, tower, finder);
    Step();
    machine->Run();
    // No frame passes between Run and this check, so the turn from 30 to 29 degrees happens on
    // entering idle, and the frames that follow add nothing.
    EXPECT_NEAR(Yaw(), 29.0f, 1e-3f);
    Frames(5);
    EXPECT_NEAR(Yaw(), 29.0f, 1e-3f);
}

TEST_F(GunStateMachineTest, DoesNotFireBeforeTheTurretIsOnTarget) {
    tower->towerSpeed = 60.0f;  // one degree a frame
    Enemy("Enemy", {10, 0, 10});
    StartFight();
    // At one degree a frame the turret is still well short of 45 degrees after 30 frames and has
    // passed that mark's frame count after 50. The salvo is never finished, so one shot is all
    // there can be.
    Frames(30);
    EXPECT_TRUE(gun->shots.empty());
    Frames(20);
    EXPECT_EQ(gun->shots.size(), 1u);
}

// The ways a target stops being valid; each must lead to the same sequence of forgetting, stopping
// and detecting again.
enum class Loss { LeavesRange, Dies, PointHidden, ChosenBeyondRange };

class GunTargetLossTest : public GunStateMachineTest, public ::testing::WithParamInterface<Loss> {};

TEST_P(GunTargetLossTest, ForgetsAnInvalidTargetThenStopsAndDetectsTheNextFrame) {
    // First at 5 and Next at 15 are within the range of 20, and Far at 40 is not, so First is
    // chosen and Next is the fallback.
    Unit& first = Enemy("First", {0, 0, 5});
    Unit& next = Enemy("Next", {0, 0, 15});
    Unit& far = Enemy("Far", {0, 0, 40});
    StartFight();
    Frames(2);
    ASSERT_EQ(finder->Target(), &first);
    ASSERT_TRUE(gun->IsShooting());
    Unit* expectedNext = &next;
    switch (GetParam()) {
        case Loss::LeavesRange:
            first.GetTransform().SetPosition({0, 0, 30});
            break;
        case Loss::Dies:
            first.Kill();
            break;
        case Loss::PointHidden:
            first.TargetPoint()->GetSceneObject().SetActive(false);
            break;
        case Loss::ChosenBeyondRange:
            finder->SetTarget(&far);
            // First is still alive and in range here; only the hand-picked target is invalid, so
            // the nearest enemy is found again.
            expectedNext = &first;
            break;
    }
    // Losing a target takes two frames: this one clears it, and the next stops the gun and
    // searches again.
    Step();
    EXPECT_FALSE(finder->HasTarget()) << "forgotten in one frame";
    EXPECT_EQ(gun->stops, 0) << "the gun is stopped only on the next frame";
    Step();
    EXPECT_EQ(gun->stops, 1);
    EXPECT_EQ(finder->Target(), expectedNext) << "detected again in the frame it stopped";
}

INSTANTIATE_TEST_SUITE_P(Losses, GunTargetLossTest,
                         ::testing::Values(Loss::LeavesRange, Loss::Dies, Loss::PointHidden,
                                           Loss::ChosenBeyondRange));

TEST_F(GunStateMachineTest, TransitionsMakeFreshStatesAndIgnoreRepeats) {
    StartFight();
    // StartFight has already asked for the fight, so this second request must not create another
    // state.
    machine->ToFightState();
    Step();
    ASSERT_EQ(states.size(), 2u) << "idle, then fighting once";
    EXPECT_NE(dynamic_cast<railguard::GunState_Idle*>(states[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<railguard::GunState_Fighting*>(states[1].get()), nullptr);

    Enemy("Enemy", {0, 0, 5});
    Frames(2);
    ASSERT_TRUE(gun->IsShooting());
    machine->ToIdleState();
    machine->ToIdleState();
    Step();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_NE(dynamic_cast<railguard::GunState_Idle*>(states[2].get()), nullptr);
    EXPECT_EQ(gun->stops, 1) << "fighting's exit stops the gun; idle finds it stopped";

    // The machine is already idle, so the first call is ignored and only the change to fighting
    // adds a state.
    machine->ToIdleState();
    machine->ToFightState();
    Step();
    ASSERT_EQ(states.size(), 4u);
    EXPECT_NE(states[3], states[1]) << "a new fighting state each time";
}

class GunDeathTest : public GunStateMachineTest, public ::testing::WithParamInterface<bool> {};

// Runs once from idle and once from fighting. Death must be reached from both, and no later
// request may lead out of it.
TEST_P(GunDeathTest, AUnitThatDiesGoesToDeathForGood) {
    const bool fighting = GetParam();
    Unit& enemy = Enemy("Enemy", {0, 0, 5});
    StartFight();
    if (!fighting) {
        Step();
        machine->ToIdleState();
    }
    Frames(2);
    ASSERT_EQ(Current<railguard::GunState_Fighting>() != nullptr, fighting);
    unit->Kill();
    // No step has run since Kill, so the parts are switched off inside that call, before the death
    // state becomes current.
    EXPECT_FALSE(tower->Enabled()) << "switched off while the unit is still dying";
    EXPECT_FALSE(finder->Enabled());
    EXPECT_FALSE(gun->Enabled());
    EXPECT_FALSE(unit->Enabled());
    EXPECT_EQ(railguard::Targets::CurrentTargets(), std::vector<ITargetable*>{&enemy})
        << "the unit left the registry";
    Step();
    ASSERT_NE(Current<railguard::GunState_Death>(), nullptr);
    EXPECT_FALSE(gun->IsShooting());
    // The count is compared with itself because it depends on the starting state: the fighting
    // case has already fired.
    const std::size_t shots = gun->shots.size();
    machine->ToFightState();
    machine->ToIdleState();
    Frames(5);
    EXPECT_NE(Current<railguard::GunState_Death>(), nullptr);
    EXPECT_EQ(gun->shots.size(), shots);
}

INSTANTIATE_TEST_SUITE_P(FromIdleAndFighting, GunDeathTest, ::testing::Bool());

class GunStartingDeadTest : public GunStateMachineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GunStartingDeadTest, AModuleThatStartsDeadNeverAimsOrFires) {
    const bool switchedOff = GetParam();
    // The enemy is in range, so a living module would find it, turn 45 degrees and fire.
    Enemy("Enemy", {10, 0, 10});
    health->SetCurrentValue(0.0f);
    unit->Init(kPlayer, health);
    // In the other run the parts stay enabled, so the machine alone has to keep a dead module
    // still.
    if (switchedOff) {
        // What the module's set-up does with a depleted unit.
        for (railguard::IEnabled* part : module->GetComponentsInChildren<railguard::IEnabled>(true)) {
            part->Enable(false);
        }
    }
    tower->GetTransform().SetLocalEulerAngles({0, 30, 0});
    StartFight();
    Frames(10);
    EXPECT_TRUE(gun->shots.empty());
    EXPECT_FALSE(finder->HasTarget());
    // The turret was set to 30 degrees before the start, so even the single step toward rest that
    // idle makes on entry would show.
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f) << "not even the idle rest turn";
}

INSTANTIATE_TEST_SUITE_P(SwitchedOffOrNot, GunStartingDeadTest, ::testing::Bool());

TEST_F(GunStateMachineTest, AMachineGoneBeforeItsUnitLeavesNothingSubscribed) {
    StartFight();
    Step();
    // The destruction is given a step to complete. A handler left on OnDie would otherwise call
    // into a machine that no longer exists when the unit is killed below.
    engine().Destroy(*machine);
    Step();
    EXPECT_FALSE(unit->OnDie.HasSubscribers());
    unit->Kill();
}

TEST_F(RailgunStateMachineTest, LeavesEverythingAloneWhileAShotIsUnderWay) {
    Unit& enemy = Enemy("Enemy", {0, 0, 10});
    StartFight();
    Frames(2);
    ASSERT_NE(Current<railguard::RailgunState_Fighting>(), nullptr);
    ASSERT_EQ(gun->shots.size(), 1u);
    // The enemy is moved to 45 degrees and then killed, so either turning or a target check during
    // the shot would be visible. Both have to wait until the salvo is finished.
    enemy.GetTransform().SetPosition({10, 0, 10});
    enemy.Kill();
    Frames(3);
    EXPECT_EQ(finder->Target(), &enemy) << "no target checks during the shot";
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f) << "no turning during the shot";
    gun->FinishSalvo();
    Step();
    EXPECT_FALSE(finder->HasTarget());

    // The railgun machine must use its own idle and fighting states when it changes over, not
    // those of the ordinary gun.
    machine->ToIdleState();
    Step();
    EXPECT_NE(Current<railguard::RailgunState_Idle>(), nullptr);
    machine->ToFightState();
    Step();
    EXPECT_NE(Current<railguard::RailgunState_Fighting>(), nullptr);
}

}  // namespace
