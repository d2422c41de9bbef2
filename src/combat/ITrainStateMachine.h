#pragma once

namespace railguard {

// A gun's battle state machine, as the train drives it: started once, then switched between
// idle and fighting.
class ITrainStateMachine {
public:
    virtual ~ITrainStateMachine() = default;
    virtual void Run() = 0;
    virtual void ToIdleState() = 0;
    virtual void ToFightState() = 0;
};

}  // namespace railguard
