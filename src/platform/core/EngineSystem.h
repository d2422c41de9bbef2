#pragma once

namespace platform {

// A part of the engine that joins the frame at fixed points (input, physics, tweens,
// rendering), placed among the others by the SystemOrder it is added with.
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
