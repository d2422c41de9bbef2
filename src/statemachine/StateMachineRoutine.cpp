#include "statemachine/StateMachineRoutine.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/routine/Waits.h"

namespace VeyTools {

StateMachineRoutine::StateMachineRoutine(std::string machineName, platform::Component& machineInitiator)
    : initiator(&machineInitiator), name(std::move(machineName)) {}

StateMachineRoutine::~StateMachineRoutine() {
    isRun_ = false;
    if (routine) {
        if (platform::Component* owner = initiator.Get()) {
            owner->StopRoutine(routine);
        }
    }
    // The state's Abort is not called: the owner of the machine may be half destroyed, and
    // the state's hooks are free to reach it.
    if (currentState_) {
        currentState_->StopAllRoutines();
        currentState_->SetMachine(nullptr);
    }
    if (nextState) {
        nextState->SetMachine(nullptr);
    }
}

std::shared_ptr<SMRoutineState> StateMachineRoutine::SetState(std::shared_ptr<SMRoutineState> state) {
    if (!state) {
        throw std::invalid_argument("SetState of machine '" + name + "' needs a state");
    }
    state->SetMachine(this);
    nextState = state;
    return state;
}

void StateMachineRoutine::Run() {
    platform::Component* owner = initiator.Get();
    if (!owner) {
        platform::Log::Error("Machine '{}' cannot run: its initiator is gone", name);
        return;
    }
    isRun_ = true;
    const std::weak_ptr<const bool> alive = life_;
    platform::RoutineHandle started = owner->StartRoutine(Routine());
    // The first step runs inside StartRoutine, and a state may end the machine there.
    if (!alive.expired()) {
        routine = started;
    }
}

platform::Routine StateMachineRoutine::Stop() {
    isRun_ = false;
    co_await routine;
}

void StateMachineRoutine::Abort() {
    isRun_ = false;
    if (routine) {
        if (platform::Component* owner = initiator.Get()) {
            owner->StopRoutine(routine);
        }
    }
    if (currentState_) {
        const std::shared_ptr<SMRoutineState> state = currentState_;
        state->Abort();
        state->StopAllRoutines();
        currentState_.reset();
    }
}

platform::Routine StateMachineRoutine::Routine() {
    // A state's hooks may destroy the machine (its owner ends the fight, say). This frame then
    // still runs up to its next wait, and must not read the machine on the way.
    const std::weak_ptr<const bool> alive = life_;
    for (;;) {
        if (!isRun_) {
            co_return;
        }
        if (!nextState) {
            co_await platform::NextFrame();
            continue;
        }
        // The frame keeps its own hold on the state: an Abort during Enter or Exit drops the
        // machine's, and the state must outlive the routines it is running.
        const std::shared_ptr<SMRoutineState> state = std::move(nextState);
        nextState.reset();
        currentState_ = state;
        OnStateUpdated.Raise(*state);
        if (alive.expired()) {
            co_return;
        }
        // An Abort made during this routine's first step (inside Run, before the handle to
        // stop it is known) shows only as the state having been dropped: end without Exit.
        if (currentState_ != state) {
            co_return;
        }
        co_await state->Enter();
        if (alive.expired()) {
            co_return;
        }
        while (isRun_ && !nextState) {
            state->Update();
            if (alive.expired()) {
                co_return;
            }
            co_await platform::NextFrame();
        }
        if (currentState_ != state) {
            co_return;
        }
        co_await state->Exit();
        if (alive.expired()) {
            co_return;
        }
        state->StopAllRoutines();
        currentState_.reset();
    }
}

}  // namespace VeyTools
