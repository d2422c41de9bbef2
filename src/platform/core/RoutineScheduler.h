#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

struct TimeState;

// Owns every started routine of one engine and resumes them once a frame, in start order.
// A routine ends when it returns, when it is stopped, or when its component is destroyed or
// its object deactivated (the engine stops it then). Stopping a routine that is running at
// that moment (it stopped itself, or something it called did) takes effect at its next wait.
// The records of ended routines are reused, so starting and ending routines all battle long
// allocates nothing once enough records exist.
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
    std::size_t RunningCount() const { return runningCount_; }

    // Resumes every routine whose wait is over; routines started meanwhile wait for the next pass.
    void ResumeReady();

    const TimeState& Time() const { return time_; }

private:
    void Resume(RoutineRun& run);
    void EndIfDone(RoutineRun& run);
    bool Ready(RoutineRun& run) const;
    void Compact();
    RoutineRun* Find(RoutineHandle handle) const;

    const TimeState& time_;
    // Every record ever made; a handle names its record's place in the low bits.
    std::vector<std::unique_ptr<RoutineRun>> records_;
    std::vector<RoutineRun*> order_;  // started runs in start order, ended ones until the next compaction
    std::vector<RoutineRun*> free_;   // records ready for reuse
    std::size_t runningCount_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace platform
