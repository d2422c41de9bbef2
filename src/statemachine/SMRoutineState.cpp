/*
 * Runs a state's routines on its machine's initiator and records their handles, so they can all be
 * stopped together when the stay ends. SetMachine must come before starting or stopping a single
 * routine, because LiveInitiator throws without a machine.
 */
#include "statemachine/SMRoutineState.h"

#include <stdexcept>

#include "platform/core/Component.h"
#include "statemachine/StateMachineRoutine.h"

namespace VeyTools {

platform::Routine SMRoutineState::Enter() {
    // Ends without waiting, so a state that overrides neither hook adds no delay.
    co_return;
}

platform::Routine SMRoutineState::Exit() {
    co_return;
}

platform::Component& SMRoutineState::Initiator() const {
    platform::Component* initiator = LiveInitiator();
    if (!initiator) {
        throw std::logic_error("the initiator of machine '" + machine_->name + "' is gone");
    }
    return *initiator;
}

platform::RoutineHandle SMRoutineState::StartRoutine(platform::Routine&& routine) {
    // The named parameter is an lvalue, so this picks the other overload rather than calling
    // itself.
    return StartRoutine(routine);
}

platform::RoutineHandle SMRoutineState::StartRoutine(platform::Routine& routine) {
    const platform::RoutineHandle handle = Initiator().StartRoutine(routine);
    // Handles stay listed after their routine ends or is stopped singly; only StopAllRoutines
    // empties the list.
    _runningRoutines.push_back(handle);
    return handle;
}

platform::Component* SMRoutineState::LiveInitiator() const {
    if (!machine_) {
        throw std::logic_error("a state that was never handed to a machine (SetState) cannot run routines");
    }
    return machine_->initiator.Get();
}

void SMRoutineState::StopRoutine(const platform::Routine& routine) {
    if (platform::Component* initiator = LiveInitiator()) {
        initiator->StopRoutine(routine);
    }
}

void SMRoutineState::StopRoutine(platform::RoutineHandle handle) {
    if (platform::Component* initiator = LiveInitiator()) {
        initiator->StopRoutine(handle);
    }
}

void SMRoutineState::StopAllRoutines() {
    // This also lets a state that never had a machine pass through without LiveInitiator throwing.
    if (_runningRoutines.empty()) {
        return;
    }
    // The list is detached before stopping, so a change to _runningRoutines during the loop cannot
    // disturb the iteration.
    const auto handles = std::move(_runningRoutines);
    _runningRoutines.clear();
    // A gone initiator took its routines with it: there is nothing left to stop.
    platform::Component* initiator = LiveInitiator();
    if (!initiator) {
        return;
    }
    for (const platform::RoutineHandle handle : handles) {
        if (handle) {
            initiator->StopRoutine(handle);
        }
    }
}

}  // namespace VeyTools
