#pragma once

#include <cstdint>

namespace platform {

// Where a system runs among the others in every phase of the frame, first to last. Systems of
// one order run in the order they were added.
enum class SystemOrder : std::uint8_t {
    Input,     // reads the devices for the frame
    Pointers,  // turns the frame's pointer input into presses and clicks
    Scenes,    // loads queued scenes
    Physics,
    Tweens,
    Render,
    Audio,
};

// A part of the engine that joins the frame at fixed points (input, physics, tweens,
// rendering), in the order its SystemOrder gives.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}               // before anything else: input
    virtual void FixedStep(float /*step*/) {}  // after OnFixedUpdate of one fixed step
    virtual void AfterRoutines() {}            // after routines resume, before OnLateUpdate
    virtual void Render() {}                   // after OnLateUpdate
    virtual void EndFrame() {}                 // after end-of-frame destroys
};

}  // namespace platform
