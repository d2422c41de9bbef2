#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "combat/ICarrier.h"
#include "movement/IEnergyGeneratorObserver.h"
#include "movement/TrainMoverState.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace railguard {

// Moves a train along its forward at its current speed every frame, and lets the player or
// the enemy AI speed up or brake for as long as battle energy lasts. The commands set their
// state unconditionally; the per-frame update changes the speed.
class TrainMover : public platform::Behaviour, public IEnergyGeneratorObserver, public ICarrier {
public:
    // Direction of travel in the mover's own axes.
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    float startSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float minSpeed = 0.0f;
    float acceleration = 0.0f;
    float deceleration = 0.0f;
    float accelerationEnergyRequirementPerSecond = 0.0f;
    float decelerationEnergyRequirementPerSecond = 0.0f;
    platform::Ref<platform::AudioSource> moveSFX;
    float movePitch = 1.0f;
    float accelerationPitch = 1.0f;
    float decelerationPitch = 1.0f;

    template <class V>
    void VisitFields(V& v) {
        v("direction", direction);
        v("startSpeed", startSpeed);
        v("maxSpeed", maxSpeed);
        v("minSpeed", minSpeed);
        v("acceleration", acceleration);
        v("deceleration", deceleration);
        v("accelerationEnergyRequirementPerSecond", accelerationEnergyRequirementPerSecond);
        v("decelerationEnergyRequirementPerSecond", decelerationEnergyRequirementPerSecond);
        v("moveSFX", moveSFX);
        v("movePitch", movePitch);
        v("accelerationPitch", accelerationPitch);
        v("decelerationPitch", decelerationPitch);
    }

    // Raised on every state assignment, also when the state does not change.
    platform::Event<TrainMoverState> OnChangeState;

    void Move();
    // Idle, and running backward at the start speed.
    void Stop();
    void StartAccelerating();
    void StopAccelerating();
    void StartDecelerating();
    void StopDecelerating();
    // Runs backward at the start speed until the mover's world z is at or behind
    // `position()` (asked anew once a frame, from the next frame on), then calls
    // `onComplete` (may be empty). The state stays Adjusting until a command changes it. A
    // new adjustment replaces one still under way.
    void AdjustPosition(std::function<float()> position, std::function<void()> onComplete);

    TrainMoverState CurrentState() const { return currentState_; }
    float CurrentSpeed() const { return currentSpeed_; }
    glm::vec3 Velocity() const override;
    railguard::EnergyGenerator* EnergyGenerator() const override { return energyGenerator_.Get(); }
    void SetEnergyGenerator(railguard::EnergyGenerator* generator) override { energyGenerator_ = generator; }

    void OnUpdate() override;

private:
    void SetState(TrainMoverState state);
    void SetPitch(float pitch);
    // Spends energy for a running command; false (and back to Moving) when there is none.
    bool Spend(float perSecond, float deltaTime);
    platform::Routine AdjustRoutine(std::function<float()> position, std::function<void()> onComplete);

    TrainMoverState currentState_ = TrainMoverState::Idle;
    float currentSpeed_ = 0.0f;
    platform::Ref<railguard::EnergyGenerator> energyGenerator_;
    platform::RoutineHandle adjustment_;
};

}  // namespace railguard
