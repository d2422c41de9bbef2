/*
 * Forwards a component's queries and routine calls to its object and that object's engine, so they
 * need object_ to be set; it also turns changes of a Behaviour's enabled flag into switch calls.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace platform {

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

Engine& Component::GetEngine() const {
    return object_->GetEngine();
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && object_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine&& routine) {
    return GetEngine().Routines().Start(*this, routine);
}

RoutineHandle Component::StartRoutine(Routine& routine) {
    return GetEngine().Routines().Start(*this, routine);
}

void Component::StopRoutine(RoutineHandle handle) {
    GetEngine().Routines().Stop(handle);
}

void Component::StopRoutine(const Routine& routine) {
    GetEngine().Routines().Stop(routine.Started());
}

void Component::StopAllRoutines() {
    GetEngine().Routines().StopAll(*this);
}

// On an inactive object just the flag is stored, and ActivateSubtree reads it later. The flag
// changes before the switch call, so OnEnable and OnDisable already see the new value.
void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (!GetSceneObject().ActiveInHierarchy() || !IsAlive()) {
        return;
    }
    if (enabled) {
        GetEngine().SwitchOn(*this);
    } else {
        GetEngine().SwitchOff(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && Component::IsActiveAndEnabled();
}

}  // namespace platform
