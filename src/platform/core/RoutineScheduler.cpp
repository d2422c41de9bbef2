#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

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

namespace {
// A handle holds its record's place in the low bits and a serial above them, so that handles
// stay unique while records are reused.
constexpr int kPlaceBits = 24;
constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kPlaceBits) - 1;
}  // namespace

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineRun* RoutineScheduler::Find(RoutineHandle handle) const {
    const std::uint64_t place = handle.id & kPlaceMask;
    if (handle.id == 0 || place >= records_.size()) {
        return nullptr;
    }
    RoutineRun* run = records_[place].get();
    return run->id == handle.id ? run : nullptr;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine& routine) {
    if (!routine.Pending()) {
        return {};
    }
    if (!owner.GetSceneObject().ActiveInHierarchy()) {
        Log::Error("Routine not started: object '{}' is inactive", owner.GetSceneObject().Name());
        return {};
    }
    RoutineRun* record;
    if (!free_.empty()) {
        record = free_.back();
        free_.pop_back();
    } else {
        if (records_.size() > kPlaceMask) {
            throw std::logic_error("too many routines at once");
        }
        records_.push_back(std::make_unique<RoutineRun>());
        record = records_.back().get();
        record->id = records_.size() - 1;  // the place, kept while the record is free
    }
    const std::uint64_t place = record->id & kPlaceMask;
    RoutineRun& run = *record;
    run = RoutineRun{};
    run.scheduler = this;
    run.owner = &owner;
    run.id = (++serial_ << kPlaceBits) | place;
    const RoutineHandle handle{run.id};
    run.root = routine.Take(handle);
    run.leaf = run.root;
    run.root.promise().run = &run;
    run.ownerPrevious = owner.lastRoutine_;
    (owner.lastRoutine_ ? owner.lastRoutine_->ownerNext : owner.firstRoutine_) = &run;
    owner.lastRoutine_ = &run;
    ++runningCount_;
    order_.push_back(&run);
    Resume(run);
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
    if (!run.root || (!run.finished && !run.stopRequested)) {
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
    // The run is over before its frames go, so a destructor in them that stops routines
    // (this one too) finds it ended.
    Routine::Frame leaf = std::exchange(run.leaf, {});
    run.root = {};
    run.finished = true;
    // The record keeps its place until it is reused, so a stale handle finds it ended.
    run.id &= kPlaceMask;
    --runningCount_;
    Component& owner = *run.owner;
    (run.ownerPrevious ? run.ownerPrevious->ownerNext : owner.firstRoutine_) = run.ownerNext;
    (run.ownerNext ? run.ownerNext->ownerPrevious : owner.lastRoutine_) = run.ownerPrevious;
    run.ownerPrevious = nullptr;
    run.ownerNext = nullptr;
    // Innermost frame first: a nested routine may be a member of an object that only the
    // frames above it keep alive.
    for (Routine::Frame frame = leaf; frame;) {
        Routine::Frame parent = frame.promise().parent;
        if (parent) {
            parent.promise().child = {};
        }
        frame.destroy();
        frame = parent;
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineRun* run = Find(handle);
    if (!run || run->finished) {
        return;
    }
    run->stopRequested = true;
    if (!run->running) {
        EndIfDone(*run);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Ending a run may end others of the owner (a frame's destructor stopping them), so look
    // again from the first after each: every pass stops one more, and running ones, which
    // end at their next wait, are passed over.
    for (;;) {
        RoutineRun* run = owner.firstRoutine_;
        while (run && (run->stopRequested || run->finished)) {
            run = run->ownerNext;
        }
        if (!run) {
            return;
        }
        Stop(RoutineHandle{run->id});
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (!order_[i]->finished) {
            Stop(RoutineHandle{order_[i]->id});
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineRun* run = Find(handle);
    return run && !run->finished;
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
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRun& run = *order_[i];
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
    std::erase_if(order_, [this](RoutineRun* run) {
        if (run->finished) {
            free_.push_back(run);
        }
        return run->finished;
    });
}

}  // namespace platform
