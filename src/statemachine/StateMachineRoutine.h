#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "statemachine/SMRoutineState.h"

namespace VeyTools {

// A state machine driven by one routine on a scene component (the initiator). Exactly one
// state is current at a time; a requested state is taken only after the current one has
// fully left (its Exit routine has ended and its routines are stopped), and no frame passes
// between one state's exit and the next one's entry.
class StateMachineRoutine {
public:
    // Raised each time a state becomes current, before its Enter starts.
    platform::Event<SMRoutineState&> OnStateUpdated;
    platform::Ref<platform::Component> initiator;
    const std::string name;

    StateMachineRoutine(std::string name, platform::Component& initiator);
    // Ends the machine routine and the current state's routines, which read this machine.
    ~StateMachineRoutine();
    StateMachineRoutine(const StateMachineRoutine&) = delete;
    StateMachineRoutine& operator=(const StateMachineRoutine&) = delete;

    // Makes `state` the pending state (replacing any still pending) and returns it. A null
    // state throws std::invalid_argument.
    std::shared_ptr<SMRoutineState> SetState(std::shared_ptr<SMRoutineState> state);

    // Starts the machine routine on the initiator; a state already pending is entered before
    // Run returns.
    void Run();
    // A routine that sets IsRun false and ends when the machine routine has ended (after the
    // current state's Exit).
    platform::Routine Stop();
    // Stops at once: the current state's Abort runs instead of its Exit; a pending state stays.
    // Safe after the initiator is gone, whose routines ended with it.
    void Abort();
    // The machine routine itself (Run starts it).
    platform::Routine Routine();

    bool IsRun() const { return isRun_; }
    const std::shared_ptr<SMRoutineState>& CurrentState() const { return currentState_; }
    const std::shared_ptr<SMRoutineState>& NextState() const { return nextState; }

private:
    platform::RoutineHandle routine;
    std::shared_ptr<SMRoutineState> nextState;
    bool isRun_ = false;
    std::shared_ptr<SMRoutineState> currentState_;
    // Expires with the machine, so its routine can tell when a state's hook destroyed it.
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace VeyTools
