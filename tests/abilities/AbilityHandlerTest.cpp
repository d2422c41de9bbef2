/*
 * Drives an ability handler through activation, cooldown, jamming, switching off and destruction,
 * and checks what it spends and announces. The fixture wires the handler to a generator holding 50
 * of 100 energy and to an action that counts its runs, while ticks and jam or activation events
 * are recorded in order. Time moves in explicit frames of 0.25 seconds, so a 1 second cooldown has
 * exactly known ticks. Tests that clear the tick record midway count from there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "abilities/AbilityHandler.h"
#include "data/AbilityData.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "support/EngineFixture.h"
#include "support/ReadContent.h"

using railguard::AbilityHandler;

namespace {

// Builds the data by reading JSON instead of setting fields, so both values take the content
// reader's path. The cooldown is in seconds.
std::shared_ptr<const railguard::AbilityData> Ability(float cooldown, int cost) {
    return testsupport::ReadContent<railguard::MissilePODAbilityData>(
        R"({"cooldown": )" + std::to_string(cooldown) + R"(, "battleEnergyRequirement": )" +
        std::to_string(cost) + "}");
}

// One OnTickCooldown call: the seconds left, then the elapsed share of the cooldown, which is 1 at
// the end and infinite when the cooldown is 0.
struct Tick {
    float secondsLeft;
    float progress;
};

class AbilityHandlerTest : public testsupport::EngineFixture {
public:
    void SetUp() override {
        generator = &Make("Locomotive").AddComponent<railguard::EnergyGenerator>();
        // 50 pays for one use at 30 and leaves 20, so a second use needs a refill.
        energy = std::make_shared<railguard::ValueData>(50.0f, 100.0f);
        generator->Init(energy, 0.0f);
        handler = &Make("Pod").AddComponent<AbilityHandler>();
        Use(Ability(1.0f, 30));
        handler->SetEnergyGenerator(generator);
        handler->SetIsActive(true);
        handler->OnTickCooldown.Subscribe([this](float left, float progress) {
            ticks.push_back({left, progress});
        });
        handler->OnJammed.Subscribe([this](bool jammed) { calls.Add(jammed ? "jammed" : "unjammed"); });
        handler->OnActivate.Subscribe([this](bool on) { calls.Add(on ? "on" : "off"); });
        // Puts a frame time of 0.25 in place before a test activates anything. The first tick is
        // raised inside ActivateAbility and uses that time, which is why a 1 second cooldown opens
        // with 0.75 left.
        Step(0.25f);
    }

    // Replaces both the data and the action. The action counts the run even when it returns false,
    // so tests can tell an action that never ran from one that ran and fired nothing.
    void Use(std::shared_ptr<const railguard::AbilityData> data) {
        handler->Init(std::move(data), [this] {
            ++fired;
            return actionFires;
        });
    }

    // These members are public because the refusal cases reach them through an AbilityHandlerTest
    // reference, which C++ does not allow for protected members from a derived test.
    railguard::EnergyGenerator* generator = nullptr;
    std::shared_ptr<railguard::ValueData> energy;
    AbilityHandler* handler = nullptr;
    int fired = 0;
    bool actionFires = true;
    std::vector<Tick> ticks;
};

void ExpectTicks(const std::vector<Tick>& actual, const std::vector<Tick>& expected) {
    // The size check must be fatal, since the loop indexes both lists; it leaves this helper but
    // not the calling test.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].secondsLeft, expected[i].secondsLeft, 1e-5f) << "tick " << i;
        EXPECT_NEAR(actual[i].progress, expected[i].progress, 1e-5f) << "tick " << i;
    }
}

TEST_F(AbilityHandlerTest, EachRefusalLeavesActionEnergyAndCooldownAlone) {
    struct Case {
        const char* why;
        // A plain function pointer takes only lambdas without captures, so the fixture is handed
        // in as an argument.
        void (*apply)(AbilityHandlerTest&);
    };
    const Case cases[] = {
        {"outside a fight", [](AbilityHandlerTest& t) { t.handler->SetIsActive(false); }},
        {"jammed", [](AbilityHandlerTest& t) { t.handler->SetIsJammed(true); }},
        {"short of energy", [](AbilityHandlerTest& t) { t.energy->SetCurrentValue(29.0f); }},
        {"no generator", [](AbilityHandlerTest& t) { t.handler->SetEnergyGenerator(nullptr); }},
        {"switched off", [](AbilityHandlerTest& t) { t.handler->Enable(false); }},
    };
    for (const Case& c : cases) {
        c.apply(*this);
        // Read after the case is applied, because the energy case itself lowers the balance to 29.
        const float before = energy->CurrentValue();
        EXPECT_FALSE(handler->ActivateAbility()) << c.why;
        EXPECT_EQ(fired, 0) << c.why << ": the action must not run";
        EXPECT_FLOAT_EQ(energy->CurrentValue(), before) << c.why;
        EXPECT_FALSE(handler->IsOnCooldown()) << c.why;
        // Undo, so each case refuses for its own reason only.
        handler->Enable(true);
        handler->SetIsActive(true);
        handler->SetIsJammed(false);
        // Six frames outlast the 1 second cooldown, which closes on the fourth.
        Frames(6, 0.25f);  // the end of jamming costs a cooldown
        handler->SetEnergyGenerator(generator);
        energy->SetCurrentValue(50.0f);
        ticks.clear();
    }

    // Cooling down refuses too, and an action that fires nothing spends nothing.
    ASSERT_TRUE(handler->ActivateAbility());
    EXPECT_FALSE(handler->ActivateAbility()) << "cooling down";
    EXPECT_EQ(fired, 1);
    Frames(6, 0.25f);
    // Refilled so that neither energy nor cooldown can refuse, leaving the action's own result as
    // the reason.
    energy->SetCurrentValue(50.0f);
    actionFires = false;
    EXPECT_FALSE(handler->ActivateAbility());
    EXPECT_EQ(fired, 2) << "the action ran and reported nothing fired";
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 50.0f);
    EXPECT_FALSE(handler->IsOnCooldown()) << "so the enemy AI may simply try again next frame";
    actionFires = true;
    EXPECT_TRUE(handler->ActivateAbility());
}

TEST_F(AbilityHandlerTest, ExactlyEnoughEnergyFiresAndTheCooldownTicksToItsEnd) {
    // The balance equals the cost, so this pins the comparison as inclusive: 30 pays for 30.
    energy->SetCurrentValue(30.0f);
    ASSERT_TRUE(handler->ActivateAbility());
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 0.0f);
    EXPECT_TRUE(handler->IsOnCooldown());
    // The first tick comes at once, with this frame's time.
    ExpectTicks(ticks, {{0.75f, 0.25f}});
    // Each frame takes 0.25 off the time left, and progress is what has elapsed out of 1 second.
    Frames(3, 0.25f);
    ExpectTicks(ticks, {{0.75f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0.0f, 1.0f}});
    EXPECT_TRUE(handler->IsOnCooldown()) << "ready only after the closing tick, a frame later";
    // With plenty of energy, the refusal below can come only from the cooldown.
    energy->SetCurrentValue(100.0f);
    EXPECT_FALSE(handler->ActivateAbility());
    Step(0.25f);
    ExpectTicks(ticks, {{0.75f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0.0f, 1.0f}, {0.0f, 1.0f}});
    EXPECT_FALSE(handler->IsOnCooldown());
    Frames(3, 0.25f);
    EXPECT_EQ(ticks.size(), 5u) << "nothing ticks once ready";
    EXPECT_TRUE(handler->ActivateAbility());
}

TEST_F(AbilityHandlerTest, FreeAndInstantAbilitiesStillCoolDownForAFrame) {
    Use(Ability(0.0f, 0));
    energy->SetCurrentValue(0.0f);
    ASSERT_TRUE(handler->ActivateAbility()) << "a cost of 0 fires with no energy at all";
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 0.0f);
    ASSERT_EQ(ticks.size(), 1u);
    // The elapsed time is divided by a cooldown of 0, which for floats gives plus infinity.
    EXPECT_TRUE(std::isinf(ticks[0].progress) && ticks[0].progress > 0.0f);
    EXPECT_TRUE(handler->IsOnCooldown());
    Step(0.25f);
    // Compares the last tick alone: the closing tick reports a finite 0 and 1 even after the
    // infinite one.
    ExpectTicks({ticks.back()}, {{0.0f, 1.0f}});
    EXPECT_FALSE(handler->IsOnCooldown());
}

TEST_F(AbilityHandlerTest, JammingDropsTheCooldownAndItsEndCostsAFullOne) {
    ASSERT_TRUE(handler->ActivateAbility());
    Step(0.25f);
    ticks.clear();
    handler->SetIsJammed(true);
    EXPECT_TRUE(handler->IsJammed());
    EXPECT_FALSE(handler->IsOnCooldown()) << "the cooldown is dropped";
    // Eight frames are 2 seconds, twice the cooldown, so a routine still running would have
    // ticked.
    Frames(8, 0.25f);
    EXPECT_TRUE(ticks.empty()) << "and ticks no more";
    energy->SetCurrentValue(100.0f);
    EXPECT_FALSE(handler->ActivateAbility()) << "but a jammed ability stays unusable";
    handler->SetIsJammed(true);  // announced again, changes nothing

    handler->SetIsJammed(false);
    EXPECT_TRUE(handler->IsOnCooldown());
    Frames(3, 0.25f);
    ExpectTicks(ticks, {{0.75f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0.0f, 1.0f}});  // a full cooldown
    Step(0.25f);
    EXPECT_FALSE(handler->IsOnCooldown());
    // The second jam raised its event again although the state was the same, so listeners must
    // tolerate repeats.
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"jammed", "jammed", "unjammed"}));
}

TEST_F(AbilityHandlerTest, ASwitchedOffHandlerFreezesItsCooldownAndIgnoresJammers) {
    ASSERT_TRUE(handler->ActivateAbility());
    ticks.clear();
    handler->Enable(false);
    Frames(8, 0.25f);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(handler->IsOnCooldown()) << "stops where it was";
    handler->SetIsJammed(true);
    EXPECT_FALSE(handler->IsJammed());
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"off"})) << "no jamming event while switched off";
    energy->SetCurrentValue(100.0f);
    EXPECT_FALSE(handler->ActivateAbility());
}

TEST_F(AbilityHandlerTest, LifetimesOfTheHandlerItsGeneratorAndItsOwner) {
    // The owner dies in the very action that fires: the energy is still paid, no cooldown can
    // run on a dead handler, and nothing ticks.
    handler->Init(Ability(1.0f, 30), [this] {
        handler->Enable(false);
        return true;
    });
    EXPECT_TRUE(handler->ActivateAbility());
    // 50 less the cost of 30.
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 20.0f);
    Frames(6, 0.25f);
    EXPECT_TRUE(ticks.empty());

    // A generator that went with its locomotive reads as none.
    auto& other = Make("Other").AddComponent<AbilityHandler>();
    // A cost of 0 rules out missing energy as the reason for the refusal below.
    other.Init(Ability(1.0f, 0), [] { return true; });
    other.SetIsActive(true);
    other.SetEnergyGenerator(generator);
    engine().Destroy(generator->GetSceneObject());
    Step(0.25f);
    EXPECT_FALSE(other.ActivateAbility());

    // Destroyed in the middle of a cooldown: the routine goes with it.
    auto& third = Make("Third").AddComponent<AbilityHandler>();
    auto secondGenerator = &Make("Locomotive2").AddComponent<railguard::EnergyGenerator>();
    secondGenerator->Init(energy, 0.0f);
    third.Init(Ability(1.0f, 0), [] { return true; });
    third.SetIsActive(true);
    third.SetEnergyGenerator(secondGenerator);
    int thirdTicks = 0;
    third.OnTickCooldown.Subscribe([&thirdTicks](float, float) { ++thirdTicks; });
    ASSERT_TRUE(third.ActivateAbility());
    engine().Destroy(third.GetSceneObject());
    Step(0.25f);
    const int ticksAtDestruction = thirdTicks;
    Frames(6, 0.25f);
    EXPECT_EQ(thirdTicks, ticksAtDestruction);
    // One tick comes with the activation, and at most one more in the frame stepped after Destroy.
    EXPECT_LE(ticksAtDestruction, 2);
}

}  // namespace
