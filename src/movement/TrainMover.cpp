/*
 * Drives a train along its own direction at a speed governed by a small state machine. The public
 * calls set the state and, where needed, the sound and speed; OnUpdate then works out the frame's
 * speed and translates by it. Accelerating and decelerating are paid for through Spend, which
 * drops back to Moving when the energy runs out. AdjustPosition sets a reverse speed and leaves a
 * routine to watch for the target.
 */
#include "movement/TrainMover.h"

#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<TrainMover> kRegistration("TrainMover");

// Below the lower bound gives the lower bound, otherwise above the upper bound the upper.
float Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

}  // namespace

void TrainMover::Move() {
    if (moveSFX) {
        moveSFX->Play();
    }
    SetPitch(movePitch);
    SetState(TrainMoverState::Moving);
    currentSpeed_ = startSpeed;
}

void TrainMover::Stop() {
    if (moveSFX) {
        moveSFX->Stop();
    }
    SetState(TrainMoverState::Idle);
    currentSpeed_ = -startSpeed;
}

void TrainMover::StartAccelerating() {
    SetPitch(accelerationPitch);
    SetState(TrainMoverState::Accelerating);
}

void TrainMover::StopAccelerating() {
    SetPitch(movePitch);
    SetState(TrainMoverState::Moving);
}

void TrainMover::StartDecelerating() {
    SetPitch(decelerationPitch);
    SetState(TrainMoverState::Decelerating);
}

void TrainMover::StopDecelerating() {
    SetPitch(movePitch);
    SetState(TrainMoverState::Moving);
}

void TrainMover::AdjustPosition(std::function<float()> position, std::function<void()> onComplete) {
    SetState(TrainMoverState::Adjusting);
    currentSpeed_ = -startSpeed;
    // An adjustment still waiting is stopped and its onComplete never runs; only the latest target
    // counts.
    if (adjustment_) {
        StopRoutine(adjustment_);
    }
    adjustment_ = StartRoutine(AdjustRoutine(std::move(position), std::move(onComplete)));
}

platform::Routine TrainMover::AdjustRoutine(std::function<float()> position,
                                            std::function<void()> onComplete) {
    // The target is asked for again at each check, so it may move. Capturing it by reference is
    // sound because the parameter lives in the coroutine's frame across the wait.
    auto reached = [this, &position] { return GetTransform().Position().z <= position(); };
    co_await platform::WaitUntil(reached);
    // Cleared before the callback, so an onComplete that calls AdjustPosition neither stops the
    // routine it runs in nor has its new handle wiped afterwards.
    adjustment_ = {};
    if (onComplete) {
        onComplete();
    }
}

// Raises the event even when the state is unchanged.
void TrainMover::SetState(TrainMoverState state) {
    currentState_ = state;
    OnChangeState.Raise(state);
}

void TrainMover::SetPitch(float pitch) {
    if (moveSFX) {
        moveSFX->SetPitch(pitch);
    }
}

bool TrainMover::Spend(float perSecond, float deltaTime) {
    railguard::EnergyGenerator* generator = energyGenerator_.Get();
    // A mover never given a generator has no energy to spend.
    if (!generator || !generator->BattleEnergy() || generator->BattleEnergy()->IsDepleted()) {
        SetState(TrainMoverState::Moving);
        return false;
    }
    // A cost of 4 per second over 0.02 s takes 0.08. RemoveEnergy stops at zero, so a last spend
    // larger than the remainder still succeeds.
    generator->RemoveEnergy(perSecond * deltaTime);
    return true;
}

glm::vec3 TrainMover::Velocity() const {
    return GetTransform().TransformDirection(direction) * currentSpeed_;
}

void TrainMover::OnUpdate() {
    const float dt = platform::Time::DeltaTime();
    switch (currentState_) {
        case TrainMoverState::Moving: {
            // A pull toward the start speed that depends on the frame rate, then a bounded
            // step the rest of the way.
            currentSpeed_ += (startSpeed - currentSpeed_) * Clamp(dt, 0.0f, 1.0f);
            if (currentSpeed_ > startSpeed) {
                // The start speed is the lower bound, so the step cannot overshoot it. With start
                // speed 10, deceleration 5 and dt 0.1, a speed of 14 is pulled to 13.6, then
                // stepped to 13.1.
                currentSpeed_ = Clamp(currentSpeed_ - deceleration * dt, startSpeed, maxSpeed);
            } else if (currentSpeed_ < startSpeed) {
                currentSpeed_ = Clamp(currentSpeed_ + acceleration * dt, minSpeed, startSpeed);
            }
            break;
        }
        case TrainMoverState::Accelerating:
            // Spend has already switched the state to Moving, so the return toward the start speed
            // begins on the next frame.
            if (!Spend(accelerationEnergyRequirementPerSecond, dt)) {
                return;
            }
            currentSpeed_ = Clamp(currentSpeed_ + acceleration * dt, minSpeed, maxSpeed);
            break;
        case TrainMoverState::Decelerating:
            if (!Spend(decelerationEnergyRequirementPerSecond, dt)) {
                return;
            }
            currentSpeed_ = Clamp(currentSpeed_ - deceleration * dt, minSpeed, maxSpeed);
            break;
        // These states keep the speed given by Stop or AdjustPosition, and the translation below
        // still applies it.
        case TrainMoverState::Idle:
        case TrainMoverState::Adjusting:
            break;
    }
    GetTransform().Translate(direction * currentSpeed_ * dt, platform::Space::Self);
}

}  // namespace railguard
