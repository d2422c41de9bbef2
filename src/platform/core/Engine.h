#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SystemOrder.h"
#include "platform/core/Time.h"

namespace platform {

class Component;
class SceneObject;
class Transform;

// The running engine: owns every scene object, the clock, the random source, the routines
// and every piece of process-wide game state (Global<T>), so a new Engine starts clean.
// Engine::Current() is the most recently constructed live engine of the calling thread (and
// the ending one while it tears down), so engines may end in any order and each thread may
// run its own. In Debug builds the last engine of a thread to end logs a warning when engine
// objects or event subscriptions made meanwhile are still alive after it.
//
// One frame (Step), in this order:
//   1. systems' BeginFrame (input)
//   2. fixed steps: 0..n steps of fixedDeltaTime of scaled time, each OnFixedUpdate then the
//      systems' FixedStep (the physics step with its contact and trigger calls)
//   3. OnStart of components that have not started
//   4. OnUpdate
//   5. routines resume
//   6. systems' AfterRoutines (tweens)
//   7. OnLateUpdate
//   8. systems' Render
//   9. end-of-frame destroys, then systems' EndFrame
// Only started components get updates. An exception thrown from a life call is logged with
// the object's name and the frame goes on.
class Engine {
public:
    explicit Engine(std::uint32_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    SceneObject& CreateObject(std::string name = "Object", Transform* parent = nullptr);

    // Destroyed at the end of the frame; Refs read as none from then on.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Destroyed now: OnDisable and OnDestroy run at once and Refs read as none at once. The
    // memory is released at the end of the frame, so a caller inside the object is safe.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    // Runs exactly one frame of `unscaledSeconds` real time.
    void Step(float unscaledSeconds);

    TimeState& GetTime() { return time_; }
    const TimeState& GetTime() const { return time_; }
    Random& GetRandom() { return random_; }
    RoutineScheduler& Routines() { return routines_; }

    // Roots in creation order.
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    // Adding a system that is already there changes nothing.
    void AddSystem(EngineSystem& system, SystemOrder order);
    void RemoveSystem(EngineSystem& system);

    // Engine-scoped state of type T, made on first use (from the engine when T takes one)
    // and destroyed with the engine after every object.
    template <class T>
    T& Global() {
        auto it = globals_.find(typeid(T));
        if (it != globals_.end()) {
            return *static_cast<T*>(it->second->Get());
        }
        std::unique_ptr<GlobalHolder<T>> holder;
        if constexpr (std::is_constructible_v<T, Engine&>) {
            holder = std::make_unique<GlobalHolder<T>>(*this);
        } else {
            holder = std::make_unique<GlobalHolder<T>>();
        }
        T& ref = holder->value;
        globals_.emplace(typeid(T), holder.get());
        globalOrder_.push_back(std::move(holder));
        return ref;
    }

    template <class T>
    T* FindGlobal() {
        auto it = globals_.find(typeid(T));
        return it == globals_.end() ? nullptr : static_cast<T*>(it->second->Get());
    }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Behaviour;
    friend class Transform;

    struct GlobalBase {
        virtual ~GlobalBase() = default;
        virtual void* Get() = 0;
    };
    template <class T>
    struct GlobalHolder final : GlobalBase {
        template <class... A>
        explicit GlobalHolder(A&... args) : value(args...) {}
        void* Get() override { return &value; }
        T value;
    };

    // Life-call plumbing used by SceneObject, Component and Transform.
    void ComponentAttached(Component& component);
    void RefreshActive(SceneObject& object);
    void SwitchOn(Component& component);
    void SwitchOff(Component& component);
    void ActivateSubtree(SceneObject& object);
    void DeactivateSubtree(SceneObject& object);
    void RootChanged(SceneObject& object, bool isRoot);

    template <class F>
    void Call(Component& component, const char* what, F&& call);

    void RunFixedSteps();
    void RunStarts();
    void ProcessDestroyQueue();
    void ReleaseDestroyed(SceneObject& object);
    void Unregister(Component& component);
    void CompactRegistry();

    struct OrderedSystem {
        EngineSystem* system;
        SystemOrder order;
    };
    template <class Phase>
    void RunSystems(Phase phase);

    static constexpr std::size_t kNoHole = static_cast<std::size_t>(-1);

    TimeState time_;
    Random random_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    std::size_t firstRegistryHole_ = kNoHole;
    std::vector<Component*> startQueue_;
    std::vector<SceneObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<OrderedSystem> systems_;         // by order, then by addition
    std::vector<OrderedSystem> runningSystems_;  // the systems_ a phase began with, reused
    bool inPhase_ = false;
    RoutineScheduler routines_;
    std::unordered_map<std::type_index, GlobalBase*> globals_;
    std::vector<std::unique_ptr<GlobalBase>> globalOrder_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

}  // namespace platform
