/*
 * Runs the frame and drives the life calls of components. Attached components enter components_,
 * and the activate, deactivate and switch methods keep the flags that decide which life calls are
 * due. Step walks components_ by index and updates those that are switched on and started.
 * Destruction leaves null slots there and parks the memory in the dead lists; ProcessDestroyQueue
 * closes the gaps and frees that memory late in the frame, after the update loops. Current reads a
 * per-thread list of live engines.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/LiveCount.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {

// The live engines of this thread, oldest first; the last is the current one.
thread_local std::vector<Engine*> engines;

// What was alive on this thread before its first live engine began.
struct Baseline {
    std::int64_t objects = 0;
    std::int64_t subscriptions = 0;
};
thread_local Baseline baseline;

void MakeCurrent(Engine* engine) {
    std::erase(engines, engine);
    engines.push_back(engine);
}

// The baseline is subtracted so that what was alive before the first engine is not counted. A
// difference can fall below zero when some of that has died since: 5 at the start and 3 now give
// -2, printed as 0 if the other count calls for the warning.
void ReportSurvivors() {
#ifndef NDEBUG
    const std::int64_t objects = LiveCount<Object>::Now() - baseline.objects;
    const std::int64_t subscriptions = LiveCount<EventSubscription>::Now() - baseline.subscriptions;
    if (objects > 0 || subscriptions > 0) {
        Log::Warning("The engine shut down with {} engine objects and {} event subscriptions still alive",
                     std::max<std::int64_t>(objects, 0), std::max<std::int64_t>(subscriptions, 0));
    }
#endif
}

}  // namespace

Engine::Engine(std::uint32_t seed) : random_(seed), routines_(time_) {
    if (engines.empty()) {
        baseline = {LiveCount<Object>::Now(), LiveCount<EventSubscription>::Now()};
    }
    engines.push_back(this);
}

Engine::~Engine() {
    // Life calls made while tearing down find this engine, not a newer one.
    MakeCurrent(this);
    shuttingDown_ = true;
    // Roots go first, newest first, so later objects (which may watch earlier ones) leave first.
    while (!roots_.empty()) {
        DestroyImmediate(*roots_.back());
    }
    routines_.StopEverything();
    deadComponents_.clear();
    deadObjects_.clear();
    objects_.clear();
    // Popped one by one to destroy the newest global first. A global that asks for another in its
    // constructor is stored after it, so it goes first and can still use the other in its
    // destructor.
    while (!globalOrder_.empty()) {
        globalOrder_.pop_back();
    }
    globals_.clear();
    std::erase(engines, this);
    if (engines.empty()) {
        ReportSurvivors();
    }
}

Engine& Engine::Current() {
    if (engines.empty()) {
        throw std::logic_error("no engine is running on this thread");
    }
    return *engines.back();
}

bool Engine::HasCurrent() {
    return !engines.empty();
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    ref.storeIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    Transform& transform = ref.GetTransform();
    transform.created_ = true;
    roots_.push_back(&ref);
    if (parent) {
        transform.SetParent(parent, false);
    }
    return ref;
}

// Runs one life call and turns an exception into a log entry, so the loop around it goes on. The
// flags for OnCreate, OnEnable, OnStart and OnDisable change before the call, so one that throws
// still counts as done and is not repeated.
template <class F>
void Engine::Call(Component& component, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("{} of a component on '{}' threw: {}", what, component.GetSceneObject().Name(), e.what());
    } catch (...) {
        Log::Error("{} of a component on '{}' threw an unknown exception", what,
                   component.GetSceneObject().Name());
    }
}

void Engine::ComponentAttached(Component& component) {
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
    SceneObject& object = component.GetSceneObject();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    component.created_ = true;
    Call(component, "OnCreate", [&] { component.OnCreate(); });
    // Checked again because OnCreate may have disabled or destroyed the component or deactivated
    // its object.
    if (component.IsActiveAndEnabled() && object.ActiveInHierarchy()) {
        SwitchOn(component);
    }
}

// enabledCalled_ keeps OnEnable and OnDisable in pairs. OnStart is not called here but queued for
// RunStarts, and startQueued_ keeps a component that is switched off and on again before its start
// from being queued twice.
void Engine::SwitchOn(Component& component) {
    if (component.enabledCalled_ || !component.IsAlive()) {
        return;
    }
    component.enabledCalled_ = true;
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        startQueue_.push_back(&component);
    }
    Call(component, "OnEnable", [&] { component.OnEnable(); });
}

void Engine::SwitchOff(Component& component) {
    if (!component.enabledCalled_) {
        return;
    }
    component.enabledCalled_ = false;
    Call(component, "OnDisable", [&] { component.OnDisable(); });
}

void Engine::RefreshActive(SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const bool shouldBeActive = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (shouldBeActive == object.activeInHierarchy_) {
        return;
    }
    if (shouldBeActive) {
        ActivateSubtree(object);
    } else {
        DeactivateSubtree(object);
    }
}

void Engine::ActivateSubtree(SceneObject& object) {
    if (!object.activeSelf_ || object.activeInHierarchy_ || !object.IsAlive()) {
        return;
    }
    object.activeInHierarchy_ = true;
    // Indexes, not iterators: a life call may add components or children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy_) {
            return;  // a life call switched the object off again; that call did the rest
        }
        Component& c = *object.components_[i];
        if (!c.IsAlive()) {
            continue;
        }
        if (!c.created_) {
            c.created_ = true;
            Call(c, "OnCreate", [&] { c.OnCreate(); });
        }
        // A component added by a life call in this loop has already been switched on by
        // ComponentAttached; SwitchOn then returns without a second OnEnable.
        if (c.IsActiveAndEnabled() && object.activeInHierarchy_) {
            SwitchOn(c);
        }
    }
    Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.children_.size() && object.activeInHierarchy_; ++i) {
        ActivateSubtree(transform.children_[i]->GetSceneObject());
    }
}

// Clears activeInHierarchy_ but leaves activeSelf_ alone, so a later activation brings back just
// those children whose own flag is on. Routines stop here for disabled components too, whereas
// disabling a Behaviour on its own does not stop them.
void Engine::DeactivateSubtree(SceneObject& object) {
    if (!object.activeInHierarchy_) {
        return;
    }
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        routines_.StopAll(c);
        SwitchOff(c);
    }
    Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.children_.size(); ++i) {
        DeactivateSubtree(transform.children_[i]->GetSceneObject());
    }
}

void Engine::RootChanged(SceneObject& object, bool isRoot) {
    if (isRoot) {
        roots_.push_back(&object);
    } else {
        std::erase(roots_, &object);
    }
}

void Engine::Destroy(SceneObject& object) {
    if (object.destroying_ || !object.IsAlive()) {
        return;
    }
    object.destroying_ = true;
    destroyObjects_.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (&component == &component.GetSceneObject().GetTransform()) {
        Log::Error("A Transform cannot be destroyed on its own; destroy object '{}' instead",
                   component.GetSceneObject().Name());
        return;
    }
    if (component.destroying_ || !component.IsAlive()) {
        return;
    }
    component.destroying_ = true;
    destroyComponents_.push_back(&component);
}

// Life calls run while the component is still alive and registered: OnDisable if it was on, then
// OnDestroy if OnCreate ever ran. The memory moves to deadComponents_ instead of being freed, so a
// component can destroy itself from its own method.
void Engine::DestroyImmediate(Component& component) {
    SceneObject& object = component.GetSceneObject();
    if (&component == &object.GetTransform()) {
        Log::Error("A Transform cannot be destroyed on its own; destroy object '{}' instead", object.Name());
        return;
    }
    if (!component.IsAlive()) {
        return;
    }
    component.destroying_ = true;
    routines_.StopAll(component);
    SwitchOff(component);
    if (component.created_) {
        Call(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    component.MarkDestroyed();
    Unregister(component);
    auto& list = object.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

// Deactivating first puts the OnDisable calls of the whole subtree ahead of the OnDestroy calls
// made below.
void Engine::DestroyImmediate(SceneObject& object) {
    if (!object.IsAlive()) {
        return;
    }
    object.destroying_ = true;
    if (object.activeInHierarchy_) {
        DeactivateSubtree(object);
    }
    // Children first, newest first: what was built last is taken down first.
    Transform& transform = object.GetTransform();
    while (!transform.children_.empty()) {
        DestroyImmediate(transform.children_.back()->GetSceneObject());
    }
    for (std::size_t i = object.components_.size(); i-- > 0;) {
        Component& c = *object.components_[i];
        if (!c.IsAlive()) {
            continue;
        }
        routines_.StopAll(c);
        if (c.created_ && &c != &transform) {
            Call(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    // Marked in a second pass, so that during OnDestroy the object's other components still count
    // as alive.
    for (const auto& c : object.components_) {
        c->MarkDestroyed();
        Unregister(*c);
    }
    object.MarkDestroyed();
    if (transform.parent_) {
        transform.Detach();
    } else {
        std::erase(roots_, &object);
    }
    ReleaseDestroyed(object);
}

// The slot is set to null instead of erased, so loops walking components_ by index keep their
// place. The lowest empty slot is remembered for CompactRegistry.
void Engine::Unregister(Component& component) {
    if (component.registryIndex_ != Component::kNotRegistered) {
        components_[component.registryIndex_] = nullptr;
        firstRegistryHole_ = std::min(firstRegistryHole_, component.registryIndex_);
        component.registryIndex_ = Component::kNotRegistered;
    }
}

// Closes the gaps in creation order, then renumbers what moved. With slots A, null, C, null, E the
// first hole is 1; the list becomes A, C, E, and C and E get indexes 1 and 2.
void Engine::CompactRegistry() {
    if (firstRegistryHole_ == kNoHole) {
        return;
    }
    // Only what lies past the first hole moves.
    const auto from = components_.begin() + static_cast<std::ptrdiff_t>(firstRegistryHole_);
    components_.erase(std::remove(from, components_.end(), nullptr), components_.end());
    for (std::size_t i = firstRegistryHole_; i < components_.size(); ++i) {
        components_[i]->registryIndex_ = i;
    }
    firstRegistryHole_ = kNoHole;
}

void Engine::ReleaseDestroyed(SceneObject& object) {
    const std::size_t index = object.storeIndex_;
    std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
    // The last object fills the gap: taking index 1 out of 4 moves the object at 3 to 1 and
    // updates its storeIndex_. When the destroyed object is itself last, its slot is already empty
    // and is just dropped.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->storeIndex_ = index;
    }
    objects_.pop_back();
    deadObjects_.push_back(std::move(owned));
}

void Engine::AddSystem(EngineSystem& system, SystemOrder order) {
    const auto same = [&system](const OrderedSystem& s) { return s.system == &system; };
    if (std::any_of(systems_.begin(), systems_.end(), same)) {
        return;
    }
    const auto after = std::upper_bound(systems_.begin(), systems_.end(), order,
                                        [](SystemOrder o, const OrderedSystem& s) { return o < s.order; });
    systems_.insert(after, OrderedSystem{&system, order});
}

void Engine::RemoveSystem(EngineSystem& system) {
    std::erase_if(systems_, [&system](const OrderedSystem& s) { return s.system == &system; });
}

template <class Phase>
void Engine::RunSystems(Phase phase) {
    // Systems may be added or removed during a phase; run the ones there when it began that
    // are still there.
    // The list they began with is kept in a reused member; a phase run from inside another
    // takes its own copy.
    std::vector<OrderedSystem> nested;
    std::vector<OrderedSystem>& systems = inPhase_ ? nested : runningSystems_;
    systems.assign(systems_.begin(), systems_.end());
    // The destructor restores the old value even when a system throws, since systems are not run
    // through Call. The list is picked before the flag is set, so the outermost phase gets the
    // member.
    struct PhaseMark {
        bool& inPhase;
        bool was;
        ~PhaseMark() { inPhase = was; }
    } mark{inPhase_, std::exchange(inPhase_, true)};
    for (const OrderedSystem& s : systems) {
        const bool stillThere = std::any_of(systems_.begin(), systems_.end(),
                                            [&s](const OrderedSystem& o) { return o.system == s.system; });
        if (stillThere) {
            phase(*s.system);
        }
    }
}

void Engine::Step(float unscaledSeconds) {
    if (!(unscaledSeconds >= 0.0f)) {
        unscaledSeconds = 0.0f;  // NaN or negative: a frame in which no time passes
    }
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaledSeconds;
    time_.unscaledTime += unscaledSeconds;
    // Long frames are cut before scaling: with a maximum of 0.25 and a time scale of 0.5, a 1
    // second frame adds 0.125 to time but 1 to unscaledTime.
    time_.deltaTime = std::min(unscaledSeconds, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    RunSystems([](EngineSystem& s) { s.BeginFrame(); });
    RunFixedSteps();
    RunStarts();
    // Walked by index because OnUpdate may attach components and make the vector reallocate. Those
    // added now have not started, so they are passed over until RunStarts has run.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->enabledCalled_ && c->started_) {
            Call(*c, "OnUpdate", [c] { c->OnUpdate(); });
        }
    }
    routines_.ResumeReady();
    RunSystems([](EngineSystem& s) { s.AfterRoutines(); });
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->enabledCalled_ && c->started_) {
            Call(*c, "OnLateUpdate", [c] { c->OnLateUpdate(); });
        }
    }
    RunSystems([](EngineSystem& s) { s.Render(); });
    ProcessDestroyQueue();
    RunSystems([](EngineSystem& s) { s.EndFrame(); });
}

void Engine::RunFixedSteps() {
    if (time_.fixedDeltaTime <= 0.0f) {
        return;
    }
    // What is left over carries to the next frame. With a step of 0.02 and frames of 0.05, the
    // first frame runs two steps and keeps 0.01; the second has 0.06 and runs three.
    fixedAccumulator_ += time_.deltaTime;
    // A small tolerance keeps 0.02 s frames from drifting into an extra or a missing step.
    const double step = time_.fixedDeltaTime;
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (c && c->enabledCalled_ && c->started_) {
                Call(*c, "OnFixedUpdate", [c] { c->OnFixedUpdate(); });
            }
        }
        RunSystems([this](EngineSystem& s) { s.FixedStep(time_.fixedDeltaTime); });
        time_.inFixedStep = false;
    }
    // The tolerance may let a step run up to 1e-7 early, which leaves a tiny negative rest; it is
    // dropped here, not carried on.
    if (fixedAccumulator_ < 0.0) {
        fixedAccumulator_ = 0.0;
    }
}

void Engine::RunStarts() {
    // Components switched on by an OnStart start in the same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c->IsAlive()) {
            continue;
        }
        // Cleared even when the component is off now, so that the next SwitchOn can queue it
        // again.
        c->startQueued_ = false;
        if (c->enabledCalled_ && !c->started_) {
            c->started_ = true;
            Call(*c, "OnStart", [c] { c->OnStart(); });
        }
    }
    startQueue_.clear();
}

void Engine::ProcessDestroyQueue() {
    // Destroying may queue more destroys; run until the queues are empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queue is moved to a local list because life calls made below may add to the member
        // while this loop runs.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Component* c : components) {
            if (c->IsAlive()) {
                DestroyImmediate(*c);
            }
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (SceneObject* o : objects) {
            if (o->IsAlive()) {
                DestroyImmediate(*o);
            }
        }
    }
    CompactRegistry();
    // Must come before the dead lists are cleared, because the test reads components whose memory
    // those lists still hold.
    std::erase_if(startQueue_, [](Component* c) { return !c->IsAlive(); });
    deadComponents_.clear();
    deadObjects_.clear();
}

// Reaches components that are switched on, started or not, unlike the update loops.
void Engine::SendApplicationPause(bool paused) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]; c && c->enabledCalled_) {
            Call(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

void Engine::SendApplicationFocus(bool focused) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]; c && c->enabledCalled_) {
            Call(*c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
        }
    }
}

}  // namespace platform
