#include "platform/core/Engine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine(std::uint32_t seed) : random_(seed), routines_(time_), previous_(current) { current = this; }

Engine::~Engine() {
    shuttingDown_ = true;
    // Roots go first, newest first, so later objects (which may watch earlier ones) leave first.
    while (!roots_.empty()) {
        DestroyImmediate(*roots_.back());
    }
    routines_.StopEverything();
    deadComponents_.clear();
    deadObjects_.clear();
    objects_.clear();
    while (!globalOrder_.empty()) {
        globalOrder_.pop_back();
    }
    globals_.clear();
    current = previous_;
}

Engine& Engine::Current() {
    if (!current) {
        throw std::logic_error("no engine is running");
    }
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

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

template <class F>
void Engine::Call(Component& component, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("{} of a component on '{}' threw: {}", what, component.GetSceneObject().Name(), e.what());
    } catch (...) {
        Log::Error("{} of a component on '{}' threw an unknown exception", what, component.GetSceneObject().Name());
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
    if (component.IsActiveAndEnabled() && object.ActiveInHierarchy()) {
        SwitchOn(component);
    }
}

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
        if (c.IsActiveAndEnabled() && object.activeInHierarchy_) {
            SwitchOn(c);
        }
    }
    Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.children_.size() && object.activeInHierarchy_; ++i) {
        ActivateSubtree(transform.children_[i]->GetSceneObject());
    }
}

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

void Engine::Unregister(Component& component) {
    if (component.registryIndex_ != Component::kNotRegistered) {
        components_[component.registryIndex_] = nullptr;
        component.registryIndex_ = Component::kNotRegistered;
    }
}

void Engine::CompactRegistry() {
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->registryIndex_ = i;
    }
}

void Engine::ReleaseDestroyed(SceneObject& object) {
    const std::size_t index = object.storeIndex_;
    std::unique_ptr<SceneObject> owned = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->storeIndex_ = index;
    }
    objects_.pop_back();
    deadObjects_.push_back(std::move(owned));
}

void Engine::AddSystem(EngineSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) {
        systems_.push_back(&system);
    }
}

void Engine::RemoveSystem(EngineSystem& system) { std::erase(systems_, &system); }

void Engine::Step(float unscaledSeconds) {
    if (!(unscaledSeconds >= 0.0f)) {
        unscaledSeconds = 0.0f;  // NaN or negative: a frame in which no time passes
    }
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaledSeconds;
    time_.unscaledTime += unscaledSeconds;
    time_.deltaTime = std::min(unscaledSeconds, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    // Systems may be added or removed during a phase; iterate over a copy.
    const auto systems = systems_;
    for (EngineSystem* s : systems) {
        s->BeginFrame();
    }
    RunFixedSteps();
    RunStarts();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->enabledCalled_ && c->started_) {
            Call(*c, "OnUpdate", [c] { c->OnUpdate(); });
        }
    }
    routines_.ResumeReady();
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) {
        s->AfterRoutines();
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->enabledCalled_ && c->started_) {
            Call(*c, "OnLateUpdate", [c] { c->OnLateUpdate(); });
        }
    }
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) {
        s->Render();
    }
    ProcessDestroyQueue();
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) {
        s->EndFrame();
    }
}

void Engine::RunFixedSteps() {
    if (time_.fixedDeltaTime <= 0.0f) {
        return;
    }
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
        for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) {
            s->FixedStep(time_.fixedDeltaTime);
        }
        time_.inFixedStep = false;
    }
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
    std::erase_if(startQueue_, [](Component* c) { return !c->IsAlive(); });
    deadComponents_.clear();
    deadObjects_.clear();
}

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
