/*
 * Steps a train mover through its states and checks speed, distance, spent energy, sound pitch and
 * the announced states. The commands for speeding up and braking switch only state and pitch at
 * once; the frame update then changes speed and position, so many tests give a command, step a
 * known time and compare with worked numbers. The energy record is shared with the generator,
 * whose refill is zero, so a drop in it is the mover's own spending.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "movement/TrainMover.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

using railguard::TrainMover;
using railguard::TrainMoverState;

namespace {

class TrainMoverTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        auto& train = Make("Train");
        mover = &train.AddComponent<TrainMover>();
        mover->startSpeed = 10.0f;
        mover->maxSpeed = 20.0f;
        mover->minSpeed = 2.0f;
        mover->acceleration = 4.0f;
        mover->deceleration = 6.0f;
        mover->accelerationEnergyRequirementPerSecond = 10.0f;
        mover->decelerationEnergyRequirementPerSecond = 5.0f;
        mover->movePitch = 1.0f;
        mover->accelerationPitch = 1.4f;
        mover->decelerationPitch = 0.7f;
        sound = &train.AddComponent<platform::AudioSource>();
        mover->moveSFX = sound;
        generator = &Make("Locomotive").AddComponent<railguard::EnergyGenerator>();
        energy = std::make_shared<railguard::ValueData>(50.0f, 100.0f);
        generator->Init(energy, 0.0f);
        mover->SetEnergyGenerator(generator);
        // Records each announced state in order, so a test can tell one announcement from a
        // repeated one.
        mover->OnChangeState.Subscribe([this](TrainMoverState s) { states.push_back(s); });
        // Raised so that the 2 s step used below reaches the mover uncut.
        engine().GetTime().maximumDeltaTime = 5.0f;  // long frames are part of the rules
        Step();                                      // the mover starts
    }

    float Z() const { return mover->GetTransform().Position().z; }

    // Runs at `speed` in `state` without the commands' speed changes.
    void RunAt(float speed) {
        // Begins at the start speed and accelerates for exactly the time the wanted speed needs:
        // 16 takes (16 - 10) / 4 = 1.5 s, or six frames of 0.25 s. The speed asked for must lie
        // between the start speed and the maximum, since a lower one would skip the loop and fail
        // the check. The energy is filled up first, or the mover could drop out of accelerating on
        // the way.
        mover->Move();
        mover->StartAccelerating();
        energy->SetCurrentValue(100.0f);
        float left = (speed - mover->startSpeed) / mover->acceleration;
        // The small threshold keeps a rounding remainder from causing one more tiny frame.
        while (left > 1e-6f) {
            const float dt = std::min(left, 0.25f);
            Step(dt);
            left -= dt;
        }
        ASSERT_NEAR(mover->CurrentSpeed(), speed, 1e-4f);
        // Drops the announcements made on the way, so the caller sees only its own.
        states.clear();
    }

    TrainMover* mover = nullptr;
    platform::AudioSource* sound = nullptr;
    railguard::EnergyGenerator* generator = nullptr;
    std::shared_ptr<railguard::ValueData> energy;
    std::vector<TrainMoverState> states;
};

TEST_F(TrainMoverTest, CommandsSetTheirStateUnconditionallyAndRaiseIt) {
    struct Case {
        std::function<void(TrainMover&)> command;
        TrainMoverState state;
        float pitch;
    };
    // The order matters: accelerating appears twice in a row to show that a command announces its
    // state even when the mover is already in it. Braking comes first, with no earlier Move, to
    // show that it has no precondition.
    const Case cases[] = {
        {[](TrainMover& m) { m.StartDecelerating(); }, TrainMoverState::Decelerating, 0.7f},
        {[](TrainMover& m) { m.StopAccelerating(); }, TrainMoverState::Moving, 1.0f},
        {[](TrainMover& m) { m.StartAccelerating(); }, TrainMoverState::Accelerating, 1.4f},
        {[](TrainMover& m) { m.StartAccelerating(); }, TrainMoverState::Accelerating, 1.4f},
        {[](TrainMover& m) { m.StopDecelerating(); }, TrainMoverState::Moving, 1.0f},
    };
    for (const Case& c : cases) {
        states.clear();
        const float speed = mover->CurrentSpeed();
        c.command(*mover);
        EXPECT_EQ(mover->CurrentState(), c.state);
        EXPECT_EQ(states, std::vector<TrainMoverState>{c.state});
        EXPECT_FLOAT_EQ(sound->Pitch(), c.pitch);
        EXPECT_FLOAT_EQ(mover->CurrentSpeed(), speed) << "the commands leave the speed to the update";
    }
    // Unlike the commands above, Move and Stop set the speed at once, to the start speed and to
    // its negative.
    mover->Move();
    EXPECT_FLOAT_EQ(mover->CurrentSpeed(), 10.0f);
    mover->Stop();
    EXPECT_EQ(mover->CurrentState(), TrainMoverState::Idle);
    EXPECT_FLOAT_EQ(mover->CurrentSpeed(), -10.0f);
}

TEST_F(TrainMoverTest, RunningPullsTheSpeedBackToTheStartSpeedWithoutOvershooting) {
    struct Case {
        float speed;
        float dt;
        float expected;
    };
    // Each frame pulls the speed by its gap to the start speed times the frame time, then brakes,
    // and holds the result at the start speed. For 10.2 over 0.5 s the pull gives 10.1 and braking
    // by 3 would give 7.1, so it is held at 10. Over 2 s the factor counts as 1, which closes the
    // gap of 6 and no more.
    const Case cases[] = {
        {16.0f, 0.1f, 14.8f},  // 16 - 6 x 0.1 pull, then 6 x 0.1 braking
        {10.2f, 0.5f, 10.0f},  // would fall below the start speed
        {16.0f, 2.0f, 10.0f},  // the pull's factor is clamped to 1
    };
    for (const Case& c : cases) {
        RunAt(c.speed);
        mover->StopAccelerating();
        const float z = Z();
        Step(c.dt);
        EXPECT_NEAR(mover->CurrentSpeed(), c.expected, 1e-4f) << c.speed << " over " << c.dt;
        // The distance uses the speed after this frame's change, 14.8 x 0.1 = 1.48 in the first
        // case, so the speed must be updated before the position.
        EXPECT_NEAR(Z() - z, c.expected * c.dt, 1e-3f);
    }
}

TEST_F(TrainMoverTest, RunningAfterBrakingComesBackUpNeverAboveTheStartSpeed) {
    mover->Move();
    mover->StartDecelerating();
    // Two frames of a third of a second at 6 per second take 4 off the start speed of 10.
    Step(1.0f / 3.0f);
    Step(1.0f / 3.0f);
    ASSERT_NEAR(mover->CurrentSpeed(), 6.0f, 1e-4f);
    mover->StopDecelerating();
    Step(0.1f);  // 6 + 0.4 pull + 0.4 acceleration
    EXPECT_NEAR(mover->CurrentSpeed(), 6.8f, 1e-4f);
    // Three seconds are ample, as acceleration alone needs 0.8 s for the remaining 3.2. The pull
    // alone would only creep closer; the constant acceleration and the cap make the exact 10
    // possible.
    for (int i = 0; i < 30; ++i) {
        Step(0.1f);
        EXPECT_LE(mover->CurrentSpeed(), 10.0f);
    }
    EXPECT_FLOAT_EQ(mover->CurrentSpeed(), 10.0f);
}

TEST_F(TrainMoverTest, SpeedingUpAndBrakingSpendEnergyWithinTheBounds) {
    mover->Move();
    mover->StartAccelerating();
    // A tenth of a second costs 10 x 0.1 = 1 energy and adds 4 x 0.1 = 0.4 speed.
    Step(0.1f);
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 49.0f);
    EXPECT_NEAR(mover->CurrentSpeed(), 10.4f, 1e-4f);
    energy->SetCurrentValue(100.0f);
    // Five seconds cost 50 of the 100 energy, so the cap is reached before the energy could run
    // short.
    Frames(20, 0.25f);
    EXPECT_FLOAT_EQ(mover->CurrentSpeed(), 20.0f) << "capped at the maximum";

    mover->StartDecelerating();
    energy->SetCurrentValue(100.0f);
    // Braking has its own price and rate: 5 x 0.2 = 1 energy for 6 x 0.2 = 1.2 speed.
    Step(0.2f);
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 99.0f);
    EXPECT_NEAR(mover->CurrentSpeed(), 18.8f, 1e-4f);
    Frames(20, 0.25f);
    EXPECT_FLOAT_EQ(mover->CurrentSpeed(), 2.0f) << "held at the minimum";
}

TEST_F(TrainMoverTest, BelowOneEnergyTheMoverDropsBackToRunningWithoutSpending) {
    mover->Move();
    energy->SetCurrentValue(0.5f);
    mover->StartAccelerating();
    states.clear();
    const float z = Z();
    // The energy check comes before spending and moving, and a failed check ends the update:
    // speed, position and energy keep their values while the state falls back.
    Step(0.1f);
    EXPECT_EQ(mover->CurrentState(), TrainMoverState::Moving);
    EXPECT_EQ(states, std::vector<TrainMoverState>{TrainMoverState::Moving});
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 0.5f);
    EXPECT_FLOAT_EQ(mover->CurrentSpeed(), 10.0f);
    EXPECT_FLOAT_EQ(Z(), z) << "nothing else happens that frame";
    EXPECT_FLOAT_EQ(sound->Pitch(), 1.4f) << "the pitch waits for the next command";
}

TEST_F(TrainMoverTest, TheLastSpendMayLeaveAFractionThatEndsTheNextFrame) {
    mover->Move();
    energy->SetCurrentValue(1.5f);
    mover->StartDecelerating();
    // The frame starts with 1.5, which passes the check, and leaves 0.5. The state is not looked
    // at again after spending, so the drop to running waits for the next frame.
    Step(0.2f);  // spends 1
    EXPECT_EQ(mover->CurrentState(), TrainMoverState::Decelerating);
    EXPECT_FLOAT_EQ(energy->CurrentValue(), 0.5f);
    Step(0.2f);
    EXPECT_EQ(mover->CurrentState(), TrainMoverState::Moving);
}

TEST_F(TrainMoverTest, WithoutAGeneratorThereIsNoEnergyToSpend) {
    // Null is a valid generator here and acts like an empty one: accelerating ends in the first
    // frame.
    mover->SetEnergyGenerator(nullptr);
    mover->Move();
    mover->StartAccelerating();
    Step(0.1f);
    EXPECT_EQ(mover->CurrentState(), TrainMoverState::Moving);
}

TEST_F(TrainMoverTest, AnIdleTrainRunsBackwardAtItsStartSpeed) {
    mover->Stop();
    const float z = Z();
    // One second at -10 covers 10 units backward, and idling leaves the speed as it is.
    Frames(10, 0.1f);
    EXPECT_NEAR(Z() - z, -10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(mover->CurrentSpeed(), -10.0f);
}

TEST_F(TrainMoverTest, AdjustingRunsBackUntilTheMovingTargetIsReached) {
    mover->GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    float target = 0.0f;
    int calls = 0;
    int completed = 0;
    // Both callbacks capture by reference, so the test can shift the target while the mover is
    // under way and count how often each is called.
    mover->AdjustPosition(
        [&] {
            ++calls;
            return target;
        },
        [&] { ++completed; });
    EXPECT_EQ(mover->CurrentState(), TrainMoverState::Adjusting);
    EXPECT_FLOAT_EQ(mover->CurrentSpeed(), -10.0f);
    EXPECT_EQ(calls, 0) << "first asked in the next frame";
    Frames(10, 0.1f);  // z 20
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(completed, 0);
    target = 20.0f;  // the function is asked anew every frame
    // The frame moves from 20 to 19 and then compares, so the target of 20 counts as reached.
    Step(0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(mover->CurrentState(), TrainMoverState::Adjusting) << "until onComplete changes it";
    // The state is still Adjusting, yet neither callback runs again: the count stays at ten frames
    // plus the one that completed.
    Frames(5, 0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(calls, 11);
}

TEST_F(TrainMoverTest, AdjustingWhenAlreadyBehindCompletesAfterOneFrameBackward) {
    mover->GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    bool completed = false;
    mover->AdjustPosition([] { return 0.0f; },
                          [&] {
                              completed = true;
                              // The callback changes the state itself, and the mover must not
                              // overwrite that choice once the callback returns.
                              mover->Move();
                          });
    EXPECT_FALSE(completed);
    // Movement comes before the comparison, so even a train already behind its target first goes
    // from -5 to -6.
    Step(0.1f);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(Z(), -6.0f, 1e-4f);
    EXPECT_EQ(mover->CurrentState(), TrainMoverState::Moving);
    mover->AdjustPosition([] { return 0.0f; }, nullptr);  // no callback: fine
    Step(0.1f);
    EXPECT_EQ(mover->CurrentState(), TrainMoverState::Adjusting);
}

}  // namespace
