#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    // An exception ends the whole routine, nested frames and all; the scheduler reports it.
    if (run) {
        run->error = std::current_exception();
        run->stopRequested = true;
    }
}

namespace detail {

void Suspend(RoutineRun& run, WaitKind kind, double seconds) {
    const TimeState& time = run.scheduler->Time();
    run.wait = kind;
    run.suspendFrame = time.frameCount;
    if (kind == WaitKind::ScaledSeconds) {
        run.resumeAt = time.time + seconds;
    } else if (kind == WaitKind::UnscaledSeconds) {
        run.resumeAt = time.unscaledTime + seconds;
    }
}

bool IsRunning(const RoutineScheduler& scheduler, RoutineHandle handle) {
    return scheduler.IsRunning(handle);
}

}  // namespace detail

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine& routine) {
    if (!routine.Pending()) {
        return {};
    }
    if (!owner.GetSceneObject().ActiveInHierarchy()) {
        Log::Error("Routine not started: object '{}' is inactive", owner.GetSceneObject().Name());
        return {};
    }
    auto run = std::make_unique<RoutineRun>();
    run->scheduler = this;
    run->owner = &owner;
    run->id = ++nextId_;
    const RoutineHandle handle{run->id};
    run->root = routine.Take(handle);
    run->leaf = run->root;
    run->root.promise().run = run.get();
    RoutineRun& ref = *run;
    byId_.emplace(ref.id, &ref);
    byOwner_[&owner].push_back(&ref);
    runs_.push_back(std::move(run));
    Resume(ref);
    return handle;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine&& routine) {
    return Start(owner, routine);
}

void RoutineScheduler::Resume(RoutineRun& run) {
    run.running = true;
    run.leaf.resume();
    // A nested routine that finished hands control back to its parent here, in a loop, so
    // unwinding a deep chain never deepens the stack.
    while (!run.stopRequested && run.leaf.done()) {
        Routine::Frame done = run.leaf;
        Routine::Frame parent = done.promise().parent;
        if (!parent) {
            run.finished = true;
            break;
        }
        parent.promise().child = {};
        done.destroy();
        run.leaf = parent;
        parent.resume();
    }
    run.running = false;
    EndIfDone(run);
}

void RoutineScheduler::EndIfDone(RoutineRun& run) {
    if (!run.finished && !run.stopRequested) {
        return;
    }
    if (run.error) {
        try {
            std::rethrow_exception(run.error);
        } catch (const std::exception& e) {
            Log::Error("Routine on '{}' ended by an exception: {}", run.owner->GetSceneObject().Name(),
                       e.what());
        } catch (...) {
            Log::Error("Routine on '{}' ended by an unknown exception", run.owner->GetSceneObject().Name());
        }
        run.error = nullptr;
    }
    // Innermost frame first: a nested routine may be a member of an object that only the
    // frames above it keep alive.
    for (Routine::Frame frame = run.leaf; frame;) {
        Routine::Frame parent = frame.promise().parent;
        if (parent) {
            parent.promise().child = {};
        }
        frame.destroy();
        frame = parent;
    }
    run.root = {};
    run.leaf = {};
    run.finished = true;
    byId_.erase(run.id);
    auto owned = byOwner_.find(run.owner);
    std::erase(owned->second, &run);
    if (owned->second.empty()) {
        byOwner_.erase(owned);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) {
        return;
    }
    RoutineRun& run = *it->second;
    run.stopRequested = true;
    if (!run.running) {
        EndIfDone(run);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) {
        return;
    }
    // Stopping ends runs, which takes them off the owner's list: work from a copy of the handles.
    std::vector<RoutineHandle> handles;
    handles.reserve(it->second.size());
    for (const RoutineRun* run : it->second) {
        handles.push_back(RoutineHandle{run->id});
    }
    for (RoutineHandle handle : handles) {
        Stop(handle);
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (!runs_[i]->finished) {
            Stop(RoutineHandle{runs_[i]->id});
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return byId_.contains(handle.id);
}

std::size_t RoutineScheduler::RunningCount() const {
    return byId_.size();
}

bool RoutineScheduler::Ready(RoutineRun& run) const {
    const bool laterFrame = time_.frameCount > run.suspendFrame;
    switch (run.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::ScaledSeconds:
            return laterFrame && time_.time >= run.resumeAt;
        case WaitKind::UnscaledSeconds:
            return laterFrame && time_.unscaledTime >= run.resumeAt;
        case WaitKind::Until:
        case WaitKind::While:
            return laterFrame && run.predicate(run.predicateState);
        case WaitKind::Routine:
            // No frame boundary: a routine waiting on another goes on in the pass in which
            // that one ends.
            return !IsRunning(run.awaited);
    }
    return false;
}

void RoutineScheduler::ResumeReady() {
    const std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.finished || run.stopRequested || run.running) {
            continue;
        }
        if (Ready(run)) {
            run.wait = WaitKind::None;
            Resume(run);
        }
    }
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(runs_, [](const std::unique_ptr<RoutineRun>& run) { return run->finished; });
}

}  // namespace platform
