/*
 * Wraps a routine state machine for one gun: Init builds it with an idle state pending, Run starts
 * it, and idle and fight requests go to whichever GunState is current. Requests made while there
 * is no such state are dropped. Init may be called again and then replaces the machine, which
 * needs a new Run.
 */
#include "combat/GunStateMachine.h"

#include "combat/GunState_Idle.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<GunStateMachine> kRegistration("GunStateMachine");
}

void GunStateMachine::Init(Unit* unit, Gun* gun, Tower* tower, ITargetFinder* targetFinder) {
    // Stored first, since SetInitialState builds the idle state from these parts.
    parts = GunParts{unit, gun, tower, targetFinder};
    // A machine made before is dropped with its states' subscriptions.
    if (stateMachine_) {
        stateMachine_->Abort();
    }
    stateMachine_ = std::make_unique<VeyTools::StateMachineRoutine>("CannonModule", *this);
    SetInitialState();
}

void GunStateMachine::SetInitialState() {
    // Needs the machine to exist already, which Init sees to. A part whose object is gone is
    // passed as null.
    stateMachine_->SetState(std::make_shared<GunState_Idle>(parts.unit.Get(), parts.gun.Get(),
                                                            parts.tower.Get(), parts.targetFinder.Get()));
}

void GunStateMachine::Run() {
    if (stateMachine_) {
        stateMachine_->Run();
    }
}

void GunStateMachine::ToIdleState() {
    if (GunState* state = CurrentState()) {
        state->ToIdleState();
    }
}

void GunStateMachine::ToFightState() {
    if (GunState* state = CurrentState()) {
        state->ToFightState();
    }
}

void GunStateMachine::OnDestroy() {
    // The states subscribe to the unit, which may outlive this component.
    if (stateMachine_) {
        stateMachine_->Abort();
    }
}

GunState* GunStateMachine::CurrentState() const {
    // Null before Init, while no state is current, or for a state that is not a GunState.
    return stateMachine_ ? dynamic_cast<GunState*>(stateMachine_->CurrentState().get()) : nullptr;
}

}  // namespace railguard
