/*
 * Drives an energy generator and a timed booster frame by frame and reads the outcome from the one
 * ValueData record they share. A subscription to that record collects announced values in a list,
 * so the tests can check how often a value was announced as well as what it was. The booster's
 * fixture builds on the generator's and then sets the refill to zero, which leaves the boosts as
 * the only source of energy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/ValueData.h"
#include "movement/EnergyBoostPassiveAbility.h"
#include "movement/EnergyGenerator.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using railguard::EnergyGenerator;

namespace {

class EnergyTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        generator = &Make("Locomotive").AddComponent<EnergyGenerator>();
        energy = std::make_shared<railguard::ValueData>(50.0f, 100.0f);
        // Five energy per second: a step of 0.2 s adds 1, so 50 becomes 51.
        generator->Init(energy, 5.0f);
        energy->OnChange.Subscribe([this](float v) { writes.push_back(v); });
        Step();
        writes.clear();
    }

    EnergyGenerator* generator = nullptr;
    std::shared_ptr<railguard::ValueData> energy;
    std::vector<float> writes;
};

TEST_F(EnergyTest, AddAndRemoveClampToTheBarAndAlwaysAnnounceTheValue) {
    struct Case {
        float start;
        float amount;  // positive adds, negative removes
        float result;
    };
    const Case cases[] = {{50, 20, 70}, {95, 20, 100}, {100, 5, 100}, {50, -20, 30}, {3, -20, 0}, {0, -1, 0}};
    for (const Case& c : cases) {
        energy->SetCurrentValue(c.start);
        // Emptied after the starting value is set, so the list holds only what the call under test
        // announces.
        writes.clear();
        if (c.amount >= 0) {
            generator->AddEnergy(c.amount);
        } else {
            generator->RemoveEnergy(-c.amount);
        }
        // Comparing whole lists demands exactly one announcement, even when nothing changes: 100 +
        // 5 is held at 100 and still announces 100 once.
        EXPECT_EQ(writes, std::vector<float>{c.result}) << c.start << " + " << c.amount;
    }
    generator->ResetEnergy();
    EXPECT_EQ(writes.back(), 0.0f);
    EXPECT_EQ(generator->BattleEnergy(), energy) << "the very record it was given";
}

TEST_F(EnergyTest, RegenerationRunsOnlyOnceStartedAndStopsAtTheMaximum) {
    Step(1.0f / 4.0f);
    EXPECT_TRUE(writes.empty());
    generator->StartRegeneration();
    Step(0.2f);
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 51.0f);
    energy->SetCurrentValue(99.5f);
    writes.clear();
    // The first frame takes 99.5 past the top and is held at 100; the other two must write
    // nothing, which leaves a single entry.
    Frames(3, 0.2f);
    EXPECT_EQ(writes, std::vector<float>{100.0f}) << "a full bar is left alone";
    generator->StopRegeneration();
    energy->SetCurrentValue(10.0f);
    Step(0.2f);
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 10.0f);
}

class EnergyBoostTest : public EnergyTest {
protected:
    void SetUp() override {
        EnergyTest::SetUp();
        boost = &Make("Container").AddComponent<railguard::EnergyBoostPassiveAbility>();
        boost->duration = 1.0f;
        boost->energyAmount = 10.0f;
        Step();
        energy->SetCurrentValue(0.0f);
        generator->Init(energy, 0.0f);  // no refill of its own, to see the boosts alone
    }
    railguard::EnergyBoostPassiveAbility* boost = nullptr;
};

TEST_F(EnergyBoostTest, TheClockRunsOnlyInAFightWithARegeneratingGenerator) {
    boost->SetIsActive(true);
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(boost->CurrentTime(), 0.0f) << "no generator yet";
    boost->SetEnergyGenerator(generator);
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(boost->CurrentTime(), 0.0f) << "not regenerating yet";
    generator->StartRegeneration();
    boost->SetIsActive(false);
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(boost->CurrentTime(), 0.0f) << "between fights";

    boost->SetIsActive(true);
    Frames(3, 0.25f);
    // Three frames make only 0.75 s of the 1 s period. Zero here also shows that none of the three
    // waits of 2 s above gave a boost.
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 10.0f);
    EXPECT_FLOAT_EQ(boost->CurrentTime(), 0.0f);

    // Time of one fight counts toward the next.
    Frames(2, 0.25f);
    // The clock holds at 0.5 s through the 2 s pause, and the next 0.5 s completes the period for
    // the second boost.
    boost->SetIsActive(false);
    Frames(8, 0.25f);
    boost->SetIsActive(true);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 20.0f);
}

TEST_F(EnergyBoostTest, EachBoostPlaysItsEffects) {
    auto& sparkle = Make("Sparkle", &boost->GetSceneObject()).AddComponent<platform::ParticleSystem>();
    // Stopped by hand, so that only the boost can set it playing.
    sparkle.Stop();
    boost->boostEfects = {&sparkle};
    boost->SetEnergyGenerator(generator);
    boost->SetIsActive(true);
    generator->StartRegeneration();
    Frames(3, 0.25f);
    EXPECT_FALSE(sparkle.IsPlaying());
    Step(0.25f);
    EXPECT_TRUE(sparkle.IsPlaying());
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 10.0f);
}

TEST_F(EnergyBoostTest, ZeroDurationBoostsEveryFrameAndADisabledBoostNever) {
    // With no period to wait for, three frames give three boosts of 10, whatever their length.
    boost->duration = 0.0f;
    boost->SetEnergyGenerator(generator);
    boost->SetIsActive(true);
    generator->StartRegeneration();
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 30.0f);
    boost->Enable(false);
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 30.0f);
}

}  // namespace
