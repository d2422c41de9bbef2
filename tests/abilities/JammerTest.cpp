/*
 * Checks how a jammer holds an opposing train's abilities jammed, and when it lets go. The fixture
 * builds the enemy train with three handlers; tests hand that train to one or two jammers, switch
 * them on and off, and read the result back from the handlers. A jammer needs both steps, a train
 * and activation, before any handler counts as jammed. Release leaves the handlers on cooldown, so
 * a later activation has to wait that out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "abilities/AbilityHandler.h"
#include "abilities/AbilityTestContent.h"
#include "abilities/JammerModule.h"
#include "assembly/Train.h"
#include "data/AbilityData.h"
#include "data/ModuleTemplates.h"
#include "support/ReadContent.h"

using railguard::AbilityHandler;
using railguard::JammerModule;
using railguard::Team;

namespace {

// An opposing train of three abilities (1 s of cooldown each) and the content's jammer.
class JammerTest : public abilitiestest::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        enemyTrain = &Make("EnemyTrain").AddComponent<railguard::Train>();
        const std::shared_ptr<const railguard::AbilityData> data =
            testsupport::ReadContent<railguard::StickyBombAbilityData>(R"({"cooldown": 1})");
        for (int i = 0; i < 3; ++i) {
            auto& handler = Make("Ability", &enemyTrain->GetSceneObject()).AddComponent<AbilityHandler>();
            // The callback does nothing and reports success, so a refused activation comes from
            // the handler's own state.
            handler.Init(data, [] { return true; });
            Arm(handler);
            handlers.push_back(&handler);
        }
    }
    JammerModule& MakeJammer(float health = 30.0f) {
        auto& jammer = content.Get("prototypes/Jammer").Instantiate<JammerModule>(engine());
        // Health is spliced into the JSON as text: 30 becomes "30.000000", and 0 describes a
        // jammer that is already destroyed.
        jammer.Init(
            testsupport::ReadContent<railguard::JammerTemplate>(
                R"({"healthData": {"currentValue": )" + std::to_string(health) + R"(, "maxValue": 30}})")
                ->GetData(Team(1)));
        return jammer;
    }
    // The train's order at the start and the end of a fight.
    void StartFight(JammerModule& jammer) {
        jammer.SetEnemyTrain(enemyTrain);
        jammer.SetIsActive(true);
    }
    void EndFight(JammerModule& jammer) {
        jammer.SetIsActive(false);
        jammer.SetEnemyTrain(nullptr);
    }
    int Jammed() const {
        int count = 0;
        // Counts jammed handlers, not jammers, so two jammers on the same train still give 3.
        for (AbilityHandler* handler : handlers) {
            count += handler->IsJammed() ? 1 : 0;
        }
        return count;
    }
    static bool Spinning(JammerModule& jammer) {
        return jammer.GetTransform()
            .Find("Dish")
            ->GetSceneObject()
            .GetComponent<railguard::Rotate>()
            ->isActive;
    }

    railguard::Train* enemyTrain = nullptr;
    std::vector<AbilityHandler*> handlers;
};

TEST_F(JammerTest, TheOpposingAbilitiesStayJammedForTheWholeFightAndCoolDownAfterIt) {
    JammerModule& jammer = MakeJammer();
    jammer.SetEnemyTrain(enemyTrain);
    EXPECT_EQ(Jammed(), 0) << "collected, not yet jammed";
    jammer.SetIsActive(true);
    EXPECT_EQ(Jammed(), 3);
    EXPECT_TRUE(Spinning(jammer));
    Frames(300, kTick);
    EXPECT_EQ(Jammed(), 3) << "for as long as the fight lasts";
    EXPECT_FALSE(handlers[0]->ActivateAbility());
    // The refused activation must cost nothing, so energy is still at 100.
    EXPECT_FLOAT_EQ(Energy(), 100.0f);

    EndFight(jammer);
    EXPECT_EQ(Jammed(), 0);
    EXPECT_FALSE(Spinning(jammer));
    for (AbilityHandler* handler : handlers) {
        EXPECT_TRUE(handler->IsOnCooldown()) << "a full cooldown after jamming";
    }
    // 55 ticks outlast the 1 second cooldown that began when the jamming ended.
    Frames(55, kTick);
    EXPECT_TRUE(handlers[0]->ActivateAbility());

    // Between fights there is no opponent: nothing to jam.
    jammer.SetIsActive(true);
    EXPECT_EQ(Jammed(), 0);
}

TEST_F(JammerTest, AJammerThatDiesReleasesAtOnceAndJamsNoLaterOpponent) {
    JammerModule& jammer = MakeJammer();
    JammerModule& second = MakeJammer();
    StartFight(jammer);
    StartFight(second);
    ASSERT_EQ(Jammed(), 3);

    jammer.unit->Kill();
    EXPECT_EQ(Jammed(), 0) << "released at once, even those the other jammer also holds";
    EXPECT_TRUE(handlers[1]->IsOnCooldown());
    EndFight(second);
    EndFight(jammer);

    // Lets the cooldown run out first. Otherwise the activation below could be refused for cooling
    // down, and would say nothing about jamming.
    Frames(60, kTick);
    StartFight(jammer);
    EXPECT_EQ(Jammed(), 0) << "a dead jammer jams nothing";
    EXPECT_FALSE(Spinning(jammer));
    EXPECT_TRUE(handlers[2]->ActivateAbility());
    EndFight(jammer);

    JammerModule& wreck = MakeJammer(0.0f);
    StartFight(wreck);
    EXPECT_EQ(Jammed(), 0) << "built as a wreck";
}

}  // namespace
