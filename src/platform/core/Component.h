#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Engine;
class SceneObject;
class Transform;
struct Contact;
class Collider;

// Base of everything attached to a scene object. The engine calls the life calls below at
// the points of its frame (Engine.h lists the order); all are empty by default.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *object_; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    // True while the engine treats the component as switched on: its object is active in the
    // hierarchy and (for a Behaviour) it is enabled.
    virtual bool IsActiveAndEnabled() const;

    // Life calls.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnContact(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Routines run on this component: its first step at once, then from the frame loop. They
    // end when stopped, when this component is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine&& routine);
    // Starts the routine and leaves in `routine` the handle it runs under, so the routine
    // object can stop it later.
    RoutineHandle StartRoutine(Routine& routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();

    // Component queries, forwarded to the object (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

private:
    friend class SceneObject;
    friend class Engine;
    friend class RoutineScheduler;

    SceneObject* object_ = nullptr;
    bool created_ = false;        // OnCreate has run
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;        // OnStart has run
    bool startQueued_ = false;
    bool destroying_ = false;
    std::size_t registryIndex_ = kNotRegistered;  // place in the engine's update list
    RoutineRun* firstRoutine_ = nullptr;          // its unended routines, kept by the scheduler
    RoutineRun* lastRoutine_ = nullptr;

    static constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);
};

// A component that can be switched off on its own (the enabled flag), apart from its object.
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const override;

private:
    bool enabled_ = true;
};

}  // namespace platform

// The query templates above need the complete SceneObject.
#include "platform/core/SceneObject.h"
