#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

struct TimeState;

// Owns every started routine of one engine and resumes them once a frame, in start order.
// A routine ends when it returns, when it is stopped, or when its component is destroyed or
// its object deactivated (the engine stops it then). Stopping a routine that is running at
// that moment (it stopped itself, or something it called did) takes effect at its next wait.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first step at once, up to its first wait. Returns its handle (the
    // handle of a routine that finished in that step reads as not running).
    RoutineHandle Start(Component& owner, Routine&& routine);
    RoutineHandle Start(Component& owner, Routine& routine);

    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    void StopEverything();

    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Resumes every routine whose wait is over; routines started meanwhile wait for the next pass.
    void ResumeReady();

    const TimeState& Time() const { return time_; }

private:
    void Resume(RoutineRun& run);
    void EndIfDone(RoutineRun& run);
    bool Ready(RoutineRun& run) const;
    void Compact();

    const TimeState& time_;
    std::vector<std::unique_ptr<RoutineRun>> runs_;
    std::unordered_map<std::uint64_t, RoutineRun*> byId_;
    // Unended runs of each owner, in start order: switching a component off touches its own.
    std::unordered_map<const Component*, std::vector<RoutineRun*>> byOwner_;
    std::uint64_t nextId_ = 0;
};

}  // namespace platform
