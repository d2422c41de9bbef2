#pragma once

#include <memory>

#include "statemachine/SMRoutineState.h"

namespace platform {
class SceneObject;
}

namespace railguard {

// A state of a gun's battle state machine. Transitions are asked of the current state, which
// hands a fresh state to its machine or ignores the request; by default every request is
// ignored.
class GunState : public VeyTools::SMRoutineState {
public:
    virtual void ToIdleState() {}
    virtual void ToFightState() {}
    // `owner` is the scene object whose components go dead with the gun.
    virtual void ToDeadState(platform::SceneObject& /*owner*/) {}

protected:
    // Hands `next` to this state's machine as its pending state.
    void Switch(std::shared_ptr<GunState> next);
};

}  // namespace railguard
