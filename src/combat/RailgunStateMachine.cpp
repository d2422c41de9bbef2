/*
 * Registers the machine by name and gives it its first state, an idle state built from the parts
 * the machine holds.
 */
#include "combat/RailgunStateMachine.h"

#include "combat/RailgunState_Idle.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RailgunStateMachine> kRegistration("RailgunStateMachine");
}

void RailgunStateMachine::SetInitialState() {
    StateMachine()->SetState(std::make_shared<RailgunState_Idle>(
        parts.unit.Get(), parts.gun.Get(), parts.tower.Get(), parts.targetFinder.Get()));
}

}  // namespace railguard
