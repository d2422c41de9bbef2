#pragma once

#include <vector>

#include "platform/core/Routine.h"

namespace VeyTools {

class StateMachineRoutine;

// Base of every state of a StateMachineRoutine. Entering and leaving are routines, so a state
// may take several frames to come up or go down. Routines started through the state belong to
// its stay: the machine stops them when the state leaves or is aborted.
class SMRoutineState {
public:
    SMRoutineState() = default;
    virtual ~SMRoutineState() = default;
    SMRoutineState(const SMRoutineState&) = delete;
    SMRoutineState& operator=(const SMRoutineState&) = delete;

    // The machine that owns the state; set by StateMachineRoutine::SetState.
    StateMachineRoutine* Machine() const { return machine_; }
    void SetMachine(StateMachineRoutine* machine) { machine_ = machine; }

    virtual platform::Routine Enter();
    virtual void Update() {}
    virtual platform::Routine Exit();
    virtual void Abort() {}

    // Start and stop routines on the machine's initiator. A state that was never handed to a
    // machine has nothing to run them on: these throw std::logic_error. Once the initiator is
    // gone, so are its routines: starting throws, stopping does nothing.
    platform::RoutineHandle StartRoutine(platform::Routine&& routine);
    platform::RoutineHandle StartRoutine(platform::Routine& routine);
    void StopRoutine(const platform::Routine& routine);
    void StopRoutine(platform::RoutineHandle handle);
    // Stops every routine started through StartRoutine since the last call, in start order.
    void StopAllRoutines();

    const std::vector<platform::RoutineHandle>& RunningRoutines() const { return _runningRoutines; }

private:
    platform::Component& Initiator() const;
    platform::Component* LiveInitiator() const;

    StateMachineRoutine* machine_ = nullptr;
    std::vector<platform::RoutineHandle> _runningRoutines;
};

}  // namespace VeyTools
