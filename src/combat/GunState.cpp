/*
 * Passes a state's chosen successor to the machine that holds it, and throws when no machine does.
 */
#include "combat/GunState.h"

#include <stdexcept>

#include "statemachine/StateMachineRoutine.h"

namespace railguard {

void GunState::Switch(std::shared_ptr<GunState> next) {
    if (!Machine()) {
        throw std::logic_error("a gun state that no machine holds cannot change state");
    }
    Machine()->SetState(std::move(next));
}

}  // namespace railguard
