#pragma once

#include <memory>

#include "combat/GunParts.h"
#include "combat/ITrainStateMachine.h"
#include "platform/core/Component.h"
#include "statemachine/StateMachineRoutine.h"

namespace railguard {

class GunState;

// The fire control of one gun module: a routine state machine that stands idle, fights or
// lies dead, told by the train when to run, fight and stand down. Every gun's machine is
// named "CannonModule".
class GunStateMachine : public platform::Behaviour, public ITrainStateMachine {
public:
    template <class V>
    void VisitFields(V&) {}

    // Stores the parts and makes a new machine with the idle state pending; does not run it.
    void Init(Unit* unit, Gun* gun, Tower* tower, ITargetFinder* targetFinder);
    // Enters the pending state. Nothing before Init.
    void Run() override;
    // Forwarded to the current state; nothing before Run.
    void ToIdleState() override;
    void ToFightState() override;
    void OnDestroy() override;

    // None before Init.
    VeyTools::StateMachineRoutine* StateMachine() const { return stateMachine_.get(); }

protected:
    virtual void SetInitialState();

    GunParts parts;

private:
    GunState* CurrentState() const;

    std::unique_ptr<VeyTools::StateMachineRoutine> stateMachine_;
};

}  // namespace railguard
