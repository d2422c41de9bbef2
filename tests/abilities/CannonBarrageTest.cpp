/*
 * Checks the cannon barrage from the carriage prototype to the shells in the scene: which flank
 * fires for a team, what a use costs, and when it is refused. Tests either go through the handler,
 * which charges energy and starts the cooldown, or call the launcher directly to make the cannons
 * busy for free. Shells are found by scanning the scene, so leftovers from one case would be
 * counted in the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "abilities/AbilityTestContent.h"
#include "abilities/CannonBarrageAbility.h"
#include "abilities/CannonBarrageLauncher.h"
#include "assembly/Carriage.h"
#include "combat/Bullet.h"
#include "data/CarriageData.h"
#include "data/SlotData.h"
#include "platform/physics/Rigidbody.h"

using railguard::AbilityHandler;
using railguard::Team;

namespace {

// The content's barrage carriage: two cannons a flank, 0.1 s before they fire and 1 s before
// they may fire again, 30 energy and 2 s of cooldown a use.
class CannonBarrageTest : public abilitiestest::AbilityFixture {
protected:
    // The health is the current value out of 100, so passing 0 gives a carriage that is dead from
    // the start. Init hands over the team, which decides the flank that fires.
    railguard::Carriage& MakeCarriage(Team team, float health = 100.0f) {
        auto& carriage = content.Get("prototypes/BarrageCar").Instantiate<railguard::Carriage>(engine());
        carriage.Init(std::make_shared<railguard::CarriageData>(
            1, std::make_shared<railguard::ValueData>(health, 100.0f), railguard::ArmorType::None,
            std::make_shared<railguard::ValueData>(0.0f, 0.0f), 0, team,
            std::vector<std::unique_ptr<railguard::SlotData>>{}));
        return carriage;
    }
    static AbilityHandler& Handler(railguard::Carriage& carriage) {
        return *carriage.GetComponent<AbilityHandler>();
    }
    static railguard::CannonBarrageLauncher& Launcher(railguard::Carriage& carriage) {
        return *carriage.GetComponent<railguard::CannonBarrageLauncher>();
    }
    // Whether cannon `index` of the flank in use is still in its salvo.
    static bool Busy(railguard::Carriage& carriage, std::size_t index) {
        return Launcher(carriage).CurrentLaunchSide()->Cannons()[index].Cannon()->IsShooting();
    }
    static bool LineShown(railguard::Carriage& carriage, const char* name) {
        return carriage.GetTransform().Find(name)->GetSceneObject().ActiveSelf();
    }
    // Finds shells by their Bullet component among active top-level objects. The pointers are good
    // only while those shells exist, and the content gives them a lifetime of 5 seconds.
    std::vector<railguard::Bullet*> Shells() {
        std::vector<railguard::Bullet*> shells;
        for (platform::SceneObject* root : engine().Roots()) {
            auto* shell = root->GetComponent<railguard::Bullet>();
            if (shell && root->ActiveSelf()) {
                shells.push_back(shell);
            }
        }
        return shells;
    }
};

TEST_F(CannonBarrageTest, EveryCannonOfTheFlankFacingTheEnemyFiresAtOnceForItsCost) {
    struct Case {
        const char* name;
        Team team;
        const char* firingLine;
        const char* quietLine;
        float side;  // the x sign of the flank that fires
    };
    // The two cases check different line indices, 0 and 1, so between them both cannons of a flank
    // are covered.
    for (const Case& c : {Case{"player fires left", Team(1), "Left0Line", "Right0Line", -1.0f},
                          Case{"enemy fires right", Team(2), "Right1Line", "Left1Line", 1.0f}}) {
        SCOPED_TRACE(c.name);
        railguard::Carriage& carriage = MakeCarriage(c.team);
        EXPECT_TRUE(LineShown(carriage, c.firingLine));
        EXPECT_FALSE(LineShown(carriage, c.quietLine));
        AbilityHandler& handler = Handler(carriage);
        Arm(handler);
        // The generator is shared by both cases, so the 30 spent by the first must be put back.
        energy->SetCurrentValue(100.0f);

        ASSERT_TRUE(handler.ActivateAbility());
        EXPECT_FLOAT_EQ(Energy(), 70.0f);
        EXPECT_TRUE(handler.IsOnCooldown());
        EXPECT_TRUE(Shells().empty()) << "the cannons wait their shot delay";
        // Six frames of 0.02 are 0.12 seconds: past the 0.1 second delay, well before the 1 second
        // interval ends.
        Frames(6, kTick);
        const std::vector<railguard::Bullet*> shells = Shells();
        ASSERT_EQ(shells.size(), 2u) << "both cannons of the flank, none of the other";
        // The cannons' own launch speed: shot distance 100 under a gravity of 10.
        const float speed = 239.37f;
        for (railguard::Bullet* shell : shells) {
            const glm::vec3 v = shell->GetComponent<platform::Rigidbody>()->Velocity();
            EXPECT_NEAR(v.x, c.side * speed, 0.5f);
            EXPECT_EQ(shell->Damage().TotalDamage(), 4);
        }
        engine().DestroyImmediate(carriage.GetSceneObject());
        // Shells are roots of their own and do not go with the carriage; left alive, they would
        // fail the next case's empty check.
        for (railguard::Bullet* shell : shells) {
            engine().DestroyImmediate(shell->GetSceneObject());
        }
    }
}

TEST_F(CannonBarrageTest, ABusyCannonLetsTheCallPassButTheBarrageStillCounts) {
    railguard::Carriage& carriage = MakeCarriage(Team(1));
    railguard::CannonBarrageLauncher& launcher = Launcher(carriage);
    // Called on the launcher itself, so no energy is spent and no cooldown starts.
    launcher.Launch();
    Frames(6, kTick);
    ASSERT_EQ(Shells().size(), 2u);
    EXPECT_TRUE(Busy(carriage, 0));
    launcher.Launch();
    Frames(6, kTick);
    EXPECT_EQ(Shells().size(), 2u) << "both cannons were still in their salvo";
    // One more second brings the total to 1.24, past the delay and interval of 1.1 together.
    Frames(50, kTick);
    EXPECT_FALSE(Busy(carriage, 0));

    // The action reports a shot whatever the cannons do, so the handler charges for it.
    AbilityHandler& handler = Handler(carriage);
    Arm(handler);
    // Makes the cannons busy again just before the handler's use.
    launcher.Launch();
    EXPECT_TRUE(handler.ActivateAbility());
    EXPECT_FLOAT_EQ(Energy(), 70.0f);
    EXPECT_TRUE(handler.IsOnCooldown());
}

TEST_F(CannonBarrageTest, ADeadOrUnbuiltCarriageRefusesWithoutSpendingAnything) {
    railguard::Carriage& dying = MakeCarriage(Team(1));
    // Armed with 100 energy against a cost of 30, so a refusal must come from the carriage's own
    // state.
    Arm(Handler(dying));
    dying.unit->Kill();
    railguard::Carriage& wreck = MakeCarriage(Team(1), 0.0f);
    Arm(Handler(wreck));
    // Never given its data: the train it belongs to was not built.
    auto& unbuilt = content.Get("prototypes/BarrageCar").Instantiate<railguard::Carriage>(engine());
    Arm(Handler(unbuilt));

    for (railguard::Carriage* carriage : {&dying, &wreck, &unbuilt}) {
        EXPECT_FALSE(Handler(*carriage).ActivateAbility());
        EXPECT_FALSE(Handler(*carriage).IsOnCooldown());
    }
    // 0.2 seconds is twice the shot delay, long enough for a wrongly started salvo to show its
    // shells.
    Frames(10, kTick);
    EXPECT_FLOAT_EQ(Energy(), 100.0f);
    EXPECT_TRUE(Shells().empty());
}

}  // namespace
