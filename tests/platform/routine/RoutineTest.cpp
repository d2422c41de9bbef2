/*
 * Checks the coroutine scheduler: when a routine's steps run, what its waits react to, and how
 * routines end. The small routines at the top write to a call log or set a flag, and the tests
 * start them on a Host, advance frames with Step or Frames, and compare the result. Starting a
 * routine runs it to its first wait within the call, so many tests look at the log before the
 * first frame. ScopeMark logs the end of a routine's frame, which makes destruction by stopping,
 * finishing or throwing visible. Logs, flags and counters passed by reference must outlive the
 * routine that uses them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Time.h"
#include "platform/routine/Waits.h"
#include "support/EngineFixture.h"

using platform::NextFrame;
using platform::Routine;
using platform::RoutineHandle;
using platform::WaitForSeconds;
using platform::WaitForSecondsRealtime;
using platform::WaitUntil;
using platform::WaitWhile;
using testsupport::CallLog;

namespace {

class Host : public platform::Behaviour {};

// Marks its scope's end in the log, so a test can see that a stopped frame was destroyed.
struct ScopeMark {
    // Not owned: the log has to outlive the coroutine frame that holds the mark.
    CallLog* log;
    std::string name;
    ~ScopeMark() { log->Add(name + ".destroyed"); }
};

// The name is taken by value so that it lives in the coroutine's frame; a reference to a temporary
// string would dangle after the first wait. With a count of 2 the log gets name.0 at the start,
// name.1 one frame later and name.end the frame after that.
Routine Steps(CallLog& log, std::string name, int count) {
    ScopeMark mark{&log, name};
    for (int i = 0; i < count; ++i) {
        log.Add(name + "." + std::to_string(i));
        co_await NextFrame();
    }
    log.Add(name + ".end");
}

Routine Inner(CallLog& log) {
    ScopeMark mark{&log, "inner"};
    log.Add("inner.first");
    co_await NextFrame();
    log.Add("inner.second");
}

Routine Outer(CallLog& log) {
    ScopeMark mark{&log, "outer"};
    log.Add("outer.before");
    // The child's first step runs right here, and this routine stays suspended until the child has
    // ended.
    co_await Inner(log);
    log.Add("outer.after");
}

Routine Instant() {
    // Ends without ever suspending, so StartRoutine has nothing left to resume.
    co_return;
}

Routine WaitScaled(bool& done, float seconds) {
    co_await WaitForSeconds(seconds);
    done = true;
}

Routine WaitUnscaled(bool& done, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    done = true;
}

Routine WaitFlag(bool& flag, bool& done, bool untilTrue) {
    if (untilTrue) {
        // The predicate reads the caller's flag by reference, so a change made between frames is
        // seen at the next test.
        co_await WaitUntil([&flag] { return flag; });
    } else {
        co_await WaitWhile([&flag] { return flag; });
    }
    done = true;
}

Routine WaitOwning(std::shared_ptr<int> counter, bool& done) {
    // A named predicate may own resources: it is awaited by reference.
    auto reached = [counter] { return *counter >= 3; };
    // The predicate and its share of the counter live in this frame while it is suspended, which
    // is what makes awaiting it by reference work.
    co_await WaitUntil(reached);
    done = true;
}

Routine WaitFor(RoutineHandle other, bool& done) {
    // Waits on a routine started elsewhere, which runs on by itself, unlike a nested one that is
    // driven by its parent.
    co_await other;
    done = true;
}

Routine Throwing(CallLog& log) {
    // Thrown exceptions unwind the coroutine's locals too, so the mark is logged before the error
    // is dealt with.
    ScopeMark mark{&log, "thrower"};
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

Routine InstantLoop(int count, std::uintptr_t& lowest, std::uintptr_t& highest, int& finished);

// A plain function, so its frame is on the real stack (coroutine locals live on the heap).
[[gnu::noinline]] void RecordStackDepth(std::uintptr_t& lowest, std::uintptr_t& highest) {
    // The address of this function's own stack frame serves as the measure of how deep the call
    // is.
    const auto address = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    lowest = std::min(lowest, address);
    highest = std::max(highest, address);
}

Routine ProbeStack(std::uintptr_t& lowest, std::uintptr_t& highest) {
    // Called from a coroutine that doesn't wait, so the depth measured is the one at which the
    // child was resumed.
    RecordStackDepth(lowest, highest);
    co_return;
}

Routine InstantLoop(int count, std::uintptr_t& lowest, std::uintptr_t& highest, int& finished) {
    for (int i = 0; i < count; ++i) {
        co_await ProbeStack(lowest, highest);
        ++finished;
    }
}

class RoutineTest : public testsupport::EngineFixture {
protected:
    // Members are initialised after the base fixture, so the engine is ready when this makes the
    // object.
    Host& host = Make("Host").AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOneStepPerFrame) {
    host.StartRoutine(Steps(calls, "r", 2));
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"r.0"}));
    Step();
    Step();
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"r.0", "r.1", "r.end", "r.destroyed"}));
}

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndParentGoesOnInTheFrameItEnds) {
    host.StartRoutine(Outer(calls));
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"outer.before", "inner.first"}));
    Step();
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"outer.before", "inner.first", "inner.second",
                                                     "inner.destroyed", "outer.after", "outer.destroyed"}));
}

// Both waits last 0.5 s, or four frames of an eighth. With the scale at zero only the real-time
// one can end; the scaled one starts to count when the scale goes back to 1, and must still be
// waiting after three frames (0.375 s) and done on the fourth.
TEST_F(RoutineTest, TimedWaitsFollowScaledOrUnscaledTime) {
    constexpr float kFrameOfEighth = 0.125f;  // exact in binary, so the deadline frame is certain
    bool scaled = false;
    bool unscaled = false;
    host.StartRoutine(WaitScaled(scaled, 0.5f));
    host.StartRoutine(WaitUnscaled(unscaled, 0.5f));
    platform::Time::SetTimeScale(0.0f);
    Frames(3, kFrameOfEighth);
    EXPECT_FALSE(unscaled);
    Frames(5, kFrameOfEighth);  // 1 s of real time, none of game time
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    platform::Time::SetTimeScale(1.0f);
    Frames(3, kFrameOfEighth);
    EXPECT_FALSE(scaled);
    Step(kFrameOfEighth);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, ZeroSecondWaitStillWaitsAFrame) {
    bool done = false;
    host.StartRoutine(WaitScaled(done, 0.0f));
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

// WaitUntil ends on a true flag and WaitWhile on a false one, so each is tried with both starting
// values.
TEST_F(RoutineTest, ConditionWaitsAreFirstTestedOnTheNextFrame) {
    struct Case {
        bool untilTrue;
        bool flagAtStart;
        bool doneAfterOneFrame;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, false, true},
                         Case{false, true, false}}) {
        bool flag = c.flagAtStart;
        bool done = false;
        host.StartRoutine(WaitFlag(flag, done, c.untilTrue));
        EXPECT_FALSE(done) << "until=" << c.untilTrue << " flag=" << c.flagAtStart;
        Step();
        EXPECT_EQ(done, c.doneAfterOneFrame) << "until=" << c.untilTrue << " flag=" << c.flagAtStart;
        // Flipping the flag ends the cases still waiting. It also means each routine is finished
        // before the flag and done it refers to go out of scope at the end of the round.
        if (!done) {
            flag = !flag;
            Step();
            EXPECT_TRUE(done);
        }
    }
}

TEST_F(RoutineTest, ConditionsAreTestedWhileTimeStandsStill) {
    bool flag = false;
    bool done = false;
    host.StartRoutine(WaitFlag(flag, done, true));
    platform::Time::SetTimeScale(0.0f);
    Step();
    flag = true;
    Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NamedOwningPredicateIsWaitedOnByReference) {
    auto counter = std::make_shared<int>(0);
    bool done = false;
    host.StartRoutine(WaitOwning(counter, done));
    for (int i = 0; i < 3; ++i) {
        ++*counter;
        // Holds even once the counter has reached 3, because the predicate is only tested during a
        // Step.
        EXPECT_FALSE(done);
        Step();
    }
    EXPECT_TRUE(done);
    // The routine's copy and the predicate's copy are both released, leaving just the one held
    // here.
    EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(RoutineTest, WaitingOnAHandleEndsWhenThatRoutineFinishesOrIsStopped) {
    for (const bool stopIt : {false, true}) {
        calls.Clear();
        bool done = false;
        // Three steps: one at the start, two more in the next two frames, and the end in the
        // third.
        const RoutineHandle other = host.StartRoutine(Steps(calls, "other", 3));
        host.StartRoutine(WaitFor(other, done));
        Step();
        EXPECT_FALSE(done);
        if (stopIt) {
            host.StopRoutine(other);
            // The waiting routine notices the stop on its next frame, not inside StopRoutine.
            Step();
        } else {
            Frames(2);
        }
        EXPECT_TRUE(done) << "stopped=" << stopIt;
        EXPECT_FALSE(engine().Routines().IsRunning(other));
    }
    bool done = false;
    host.StartRoutine(WaitFor(RoutineHandle{}, done));
    // No Step is needed: waiting on an empty handle doesn't suspend at all.
    EXPECT_TRUE(done);  // nothing to wait for
}

TEST_F(RoutineTest, StopByHandleByRoutineObjectAndAllDestroyTheFrames) {
    const RoutineHandle byHandle = host.StartRoutine(Steps(calls, "h", 10));
    Routine object = Steps(calls, "o", 10);
    // Passed as a named object, so it can be used again below to say which routine to stop.
    host.StartRoutine(object);
    host.StartRoutine(Steps(calls, "a", 10));
    // Drops the lines of the first steps, so that only destruction is left to compare.
    calls.Clear();

    host.StopRoutine(byHandle);
    host.StopRoutine(object);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"h.destroyed", "o.destroyed"}));
    host.StopAllRoutines();
    EXPECT_EQ(calls.calls.back(), "a.destroyed");
    EXPECT_EQ(engine().Routines().RunningCount(), 0u);
    host.StopRoutine(byHandle);  // stopping an ended routine does nothing
    Step();
}

// Ended routines leave their records to later ones: a handle kept from before must still name
// only the routine it was given for.
TEST_F(RoutineTest, AStaleHandleNeverReachesTheRoutineThatReusedItsRecord) {
    // A second host lets the reused records be shared between owners, so a mix-up would show as a
    // routine ending with the wrong host.
    Host& other = Make("Other").AddComponent<Host>();
    std::vector<RoutineHandle> stale;
    for (int i = 0; i < 3; ++i) {
        stale.push_back(host.StartRoutine(Steps(calls, "old" + std::to_string(i), 1)));
    }
    Step();  // they end, and the next pass hands their records out again
    Step();
    const RoutineHandle fresh = other.StartRoutine(Steps(calls, "new", 10));
    const RoutineHandle mine = host.StartRoutine(Steps(calls, "mine", 10));
    calls.Clear();
    for (const RoutineHandle handle : stale) {
        EXPECT_FALSE(engine().Routines().IsRunning(handle));
        // If a handle named only the record, this could stop the routine that now uses it. The
        // stale handle must do nothing instead.
        host.StopRoutine(handle);
        EXPECT_NE(handle, fresh);
    }
    EXPECT_TRUE(engine().Routines().IsRunning(fresh));
    EXPECT_TRUE(engine().Routines().IsRunning(mine));
    EXPECT_TRUE(calls.calls.empty()) << "nothing was stopped";
    // Switching the first host off ends its own routine only.
    host.GetSceneObject().SetActive(false);
    EXPECT_FALSE(engine().Routines().IsRunning(mine));
    EXPECT_TRUE(engine().Routines().IsRunning(fresh));
    EXPECT_EQ(engine().Routines().RunningCount(), 1u);
}

// The inner routine is the one waiting when the stop comes, and both frames have to go: the child
// first, then the parent that awaits it.
TEST_F(RoutineTest, StopWhileSuspendedInsideANestedRoutineDestroysInnermostFirst) {
    const RoutineHandle h = host.StartRoutine(Outer(calls));
    calls.Clear();
    host.StopRoutine(h);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"inner.destroyed", "outer.destroyed"}));
    Step();
    EXPECT_EQ(calls.calls.size(), 2u);
}

TEST_F(RoutineTest, DestroyAndDeactivationEndTheComponentsRoutines) {
    auto& other = Make("Other");
    Host& second = other.AddComponent<Host>();
    host.StartRoutine(Steps(calls, "deactivated", 10));
    second.StartRoutine(Steps(calls, "destroyed", 10));
    calls.Clear();
    host.GetSceneObject().SetActive(false);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"deactivated.destroyed"}));
    // Takes effect within the call, so the log can be checked without a Step.
    engine().DestroyImmediate(other);
    EXPECT_EQ(calls.calls.back(), "destroyed.destroyed");

    // An inactive object cannot start routines.
    EXPECT_FALSE(host.StartRoutine(Steps(calls, "never", 1)));
    EXPECT_TRUE(logCapture.HasError("inactive"));
}

Routine StopsItself(Host& host, CallLog& log) {
    ScopeMark mark{&log, "self"};
    co_await NextFrame();
    // The frame can't be destroyed while its own code is running, so the stop takes hold at the
    // next co_await.
    host.StopAllRoutines();
    log.Add("self.after-stop");  // the current step runs on to its next wait
    co_await NextFrame();
    log.Add("self.never");
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    host.StartRoutine(StopsItself(host, calls));
    Step();
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"self.after-stop", "self.destroyed"}));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    host.StartRoutine(Throwing(calls));
    Step();
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"thrower.destroyed"}));
    EXPECT_TRUE(logCapture.HasError("broken step"));
    // The failed routine must not stay registered, or it would be resumed after its end.
    EXPECT_EQ(engine().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, HundredThousandInstantlyFinishingNestedRoutinesDoNotGrowTheStack) {
    // Starting from the extremes makes the first probe set both bounds.
    std::uintptr_t lowest = UINTPTR_MAX;
    std::uintptr_t highest = 0;
    int finished = 0;
    host.StartRoutine(InstantLoop(100000, lowest, highest, finished));
    // No child waits for a frame, so the whole loop runs inside StartRoutine.
    EXPECT_EQ(finished, 100000);
    // Every child ran at the same depth: a stack that grew per iteration would spread over
    // megabytes (or overflow first).
    EXPECT_LT(highest - lowest, 256u);
}

TEST_F(RoutineTest, EmptyAndInstantRoutines) {
    EXPECT_FALSE(host.StartRoutine(Routine{}));
    const RoutineHandle h = host.StartRoutine(Instant());
    // A handle tells that a routine was accepted, not that it is still running, so it is valid
    // here although the routine has already ended.
    EXPECT_TRUE(h);
    EXPECT_FALSE(engine().Routines().IsRunning(h));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAndNewOnesWaitForTheNextPass) {
    class Starter : public platform::Behaviour {
    public:
        CallLog* log = nullptr;
        Routine Spawn() {
            log->Add("spawn.0");
            co_await NextFrame();
            StartRoutine(Steps(*log, "child", 1));
            log->Add("spawn.1");
        }
    };
    auto& starter = Make("Starter").AddComponent<Starter>();
    // Set before the start, because the first step writes to the log at once.
    starter.log = &calls;
    starter.StartRoutine(starter.Spawn());
    host.StartRoutine(Steps(calls, "late", 2));
    Step();
    // The child's first step runs inside StartRoutine, before spawn.1. It is not resumed again in
    // the same pass, or child.end would follow, and late.1 comes last because that routine started
    // second.
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"spawn.0", "late.0", "child.0", "spawn.1", "late.1"}));
}

}  // namespace
