/*
 * Drives StateMachineRoutine frame by frame and compares the exact order of state calls. SetState
 * only records the next state; the machine's routine, started by Run on a host behaviour, exits
 * the current state, stops that state's routines and then enters the pending one. LoggingState
 * writes each call to the fixture's log and can run hooks from inside Enter, Exit or Update, so
 * requests arrive at awkward moments. The later tests end things abruptly: Abort, a destroyed
 * machine, a destroyed host. They count the routines still running to show that nothing is left
 * behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/routine/Waits.h"
#include "statemachine/StateMachineRoutine.h"
#include "support/EngineFixture.h"

using platform::NextFrame;
using platform::Routine;
using testsupport::CallLog;
using VeyTools::SMRoutineState;
using VeyTools::StateMachineRoutine;

namespace {

// Adds nothing to Behaviour; the machine just needs a component in the scene to run its routine
// on.
class Host : public platform::Behaviour {};

// A state that logs its calls; Enter and Exit take the given number of frames, and optional
// hooks run at chosen moments so a test can request transitions from inside a state.
class LoggingState : public SMRoutineState {
public:
    // The log is held by reference and must outlive the state. The fixture's log does, being a
    // member of its base class.
    LoggingState(CallLog& log, std::string name, int enterFrames = 0, int exitFrames = 0)
        : log_(log), name_(std::move(name)), enterFrames_(enterFrames), exitFrames_(exitFrames) {}

    // The Enter and Exit hooks run after the first awaited frame, so they are never called when
    // the matching frame count is 0.
    std::function<void()> duringEnter;
    std::function<void()> duringExit;
    std::function<void()> onUpdate;

    // Logs once before the waits and once after, so a test can tell an Enter that began from one
    // that finished. With 0 frames it runs through without suspending.
    Routine Enter() override {
        log_.Add(name_ + ".Enter");
        for (int i = 0; i < enterFrames_; ++i) {
            co_await NextFrame();
            if (i == 0 && duringEnter) {
                duringEnter();
            }
        }
        log_.Add(name_ + ".Entered");
    }
    void Update() override {
        log_.Add(name_ + ".Update");
        // Comes last because the hook may abort or destroy the machine; nothing is touched after
        // it returns.
        if (onUpdate) {
            onUpdate();
        }
    }
    Routine Exit() override {
        log_.Add(name_ + ".Exit");
        for (int i = 0; i < exitFrames_; ++i) {
            co_await NextFrame();
            if (i == 0 && duringExit) {
                duringExit();
            }
        }
        log_.Add(name_ + ".Exited");
    }
    void Abort() override { log_.Add(name_ + ".Abort"); }

    // Never ends by itself, so when it is no longer running, something must have stopped it.
    Routine Worker() {
        for (;;) {
            co_await NextFrame();
        }
    }

private:
    CallLog& log_;
    std::string name_;
    int enterFrames_;
    int exitFrames_;
};

class StateMachineTest : public testsupport::EngineFixture {
protected:
    Host& host = Make("Host").AddComponent<Host>();
    // Declared after host, which it takes in its constructor. It is also destroyed before the
    // engine, which belongs to the base class.
    StateMachineRoutine machine{"Test", host};

    // Shared ownership lets a test keep looking at a state after the machine has dropped it.
    std::shared_ptr<LoggingState> State(std::string name, int enterFrames = 0, int exitFrames = 0) {
        return std::make_shared<LoggingState>(calls, std::move(name), enterFrames, exitFrames);
    }
    std::vector<std::string>& Log() { return calls.calls; }
};

TEST_F(StateMachineTest, StateSetBeforeRunIsEnteredBeforeRunReturns) {
    int raised = 0;
    machine.OnStateUpdated.Subscribe([&](SMRoutineState&) { ++raised; });
    auto a = State("a");
    EXPECT_EQ(machine.SetState(a), a);
    EXPECT_EQ(a->Machine(), &machine);
    machine.Run();
    EXPECT_TRUE(machine.IsRun());
    EXPECT_EQ(machine.CurrentState(), a);
    // Raised once for entering the state, not for the update that follows.
    EXPECT_EQ(raised, 1);
    // The first Update follows Enter's end with no frame in between.
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Enter", "a.Entered", "a.Update"}));
    Step();
    EXPECT_EQ(Log().back(), "a.Update");
    EXPECT_EQ(Log().size(), 4u);
}

TEST_F(StateMachineTest, RunWithNothingPendingWaitsAFrameAtATime) {
    machine.Run();
    Frames(3);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    machine.SetState(State("a"));
    // A running machine picks up a new state on its next frame, not inside SetState.
    EXPECT_TRUE(Log().empty());
    Step();
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Enter", "a.Entered", "a.Update"}));
}

TEST_F(StateMachineTest, OnlyTheLastOfTwoPendingStatesIsEntered) {
    auto first = State("first");
    machine.SetState(first);
    machine.SetState(State("second"));
    machine.Run();
    EXPECT_EQ(Log(), (std::vector<std::string>{"second.Enter", "second.Entered", "second.Update"}));
    // SetState ties a state to the machine at once, even one that is replaced before it is
    // entered.
    EXPECT_EQ(first->Machine(), &machine);
}

TEST_F(StateMachineTest, TransitionRunsExitAndStopsTheStatesRoutinesBeforeTheNextEnter) {
    auto a = State("a", 0, 2);
    machine.SetState(a);
    machine.Run();
    // Started through the state rather than the host, which is what lets the machine find and stop
    // it on leaving the state.
    const auto worker = a->StartRoutine(a->Worker());
    Log().clear();

    machine.SetState(State("b"));
    Step();  // a's Exit begins; b waits for it
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Exit"}));
    EXPECT_TRUE(engine().Routines().IsRunning(worker));
    // The first step began Exit and stopped at its first wait. These two frames finish both waits,
    // and the second runs straight on through b's Enter and first Update.
    Frames(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Exit", "a.Exited", "b.Enter", "b.Entered", "b.Update"}));
    EXPECT_FALSE(engine().Routines().IsRunning(worker));
    EXPECT_TRUE(a->RunningRoutines().empty());
}

TEST_F(StateMachineTest, SetStateDuringEnterFinishesEnterThenExitsWithoutUpdate) {
    auto a = State("a", 2);
    // The request comes on the first of Enter's two frames. Enter still completes on the second,
    // but a.Update must not appear, since a newer state is already waiting.
    a->duringEnter = [this] { machine.SetState(State("b")); };
    machine.SetState(a);
    machine.Run();
    Frames(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Enter", "a.Entered", "a.Exit", "a.Exited", "b.Enter",
                                               "b.Entered", "b.Update"}));
}

TEST_F(StateMachineTest, SetStateDuringExitReplacesThePendingState) {
    auto a = State("a", 0, 2);
    // By the time the hook runs, b is already pending and a is on its way out. Replacing b with c
    // must not restart a's Exit, and b must leave no trace in the log.
    a->duringExit = [this] { machine.SetState(State("c")); };
    machine.SetState(a);
    machine.Run();
    machine.SetState(State("b"));
    Frames(3);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Enter", "a.Entered", "a.Update", "a.Exit", "a.Exited",
                                               "c.Enter", "c.Entered", "c.Update"}));
}

TEST_F(StateMachineTest, SettingTheCurrentStateAgainExitsAndReentersIt) {
    int raised = 0;
    machine.OnStateUpdated.Subscribe([&](SMRoutineState&) { ++raised; });
    auto a = State("a");
    machine.SetState(a);
    machine.Run();
    // Passing the state that is already current is a real transition, not a call to be ignored.
    machine.SetState(a);
    Step();
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Enter", "a.Entered", "a.Update", "a.Exit", "a.Exited",
                                               "a.Enter", "a.Entered", "a.Update"}));
    EXPECT_EQ(raised, 2);
}

TEST_F(StateMachineTest, StopRunsExitAndEndsTheMachine) {
    auto a = State("a", 0, 1);
    machine.SetState(a);
    machine.Run();
    // Stop is itself a routine because it waits for the state's Exit. It runs on the host, apart
    // from the machine's own routine, and IsRun turns false before any frame has passed.
    auto stopper = host.StartRoutine(machine.Stop());
    EXPECT_FALSE(machine.IsRun());
    Frames(3);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Enter", "a.Entered", "a.Update", "a.Exit", "a.Exited"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_FALSE(engine().Routines().IsRunning(stopper));
}

TEST_F(StateMachineTest, AbortRunsAbortInsteadOfExitAndKeepsThePendingState) {
    auto a = State("a");
    machine.SetState(a);
    machine.Run();
    const auto worker = a->StartRoutine(a->Worker());
    machine.SetState(State("b"));
    machine.Abort();
    Frames(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Enter", "a.Entered", "a.Update", "a.Abort"}));
    EXPECT_FALSE(engine().Routines().IsRunning(worker));
    EXPECT_EQ(machine.CurrentState(), nullptr);
    // Abort drops the current state but not the request for b, so a later Run can pick it up.
    ASSERT_NE(machine.NextState(), nullptr);

    machine.Run();  // the state still pending is entered
    EXPECT_EQ(Log().back(), "b.Update");
}

TEST_F(StateMachineTest, AbortFromInsideAStatesUpdateEndsEverythingSafely) {
    auto a = State("a", 0, 1);
    // Abort is called from within the machine's own routine, which must then end without reading
    // on. The state has an Exit that takes a frame, so a wrongly started Exit would show in the
    // log.
    a->onUpdate = [this] { machine.Abort(); };
    machine.SetState(a);
    machine.Run();
    Frames(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Enter", "a.Entered", "a.Update", "a.Abort"}));
    EXPECT_EQ(engine().Routines().RunningCount(), 0u);
}

TEST_F(StateMachineTest, AMachineDestroyedWhileRunningTakesItsRoutinesWithIt) {
    // Owned apart from its initiator, as a component may hold a machine running on another.
    auto owned = std::make_unique<StateMachineRoutine>("Owned", host);
    auto a = State("a");
    auto pending = State("pending");
    owned->SetState(a);
    owned->Run();
    a->StartRoutine(a->Worker());
    owned->SetState(pending);
    // One is the machine's own routine, the other a's worker. The host stays alive, so the drop to
    // 0 below must come from the machine's destruction.
    ASSERT_EQ(engine().Routines().RunningCount(), 2u);

    owned.reset();
    EXPECT_EQ(engine().Routines().RunningCount(), 0u);
    // States that outlive the machine no longer point at it.
    EXPECT_EQ(a->Machine(), nullptr);
    EXPECT_EQ(pending->Machine(), nullptr);
    Frames(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a.Enter", "a.Entered", "a.Update"}));
}

TEST_F(StateMachineTest, AMachineDestroyedFromItsStatesUpdateIsNotReadAgain) {
    // The case of a battle whose state ends the battle object, and the machine with it: on the
    // first step (inside Run, before the machine knows its routine) and on a later frame.
    for (const int updates : {1, 2}) {
        SCOPED_TRACE(updates);
        Log().clear();
        auto owned = std::make_unique<StateMachineRoutine>("Owned", host);
        auto a = State("a");
        int seen = 0;
        // The local pointer a keeps the state, and with it this running function, alive while the
        // machine is destroyed underneath. With updates at 1 that happens before Run has returned.
        a->onUpdate = [&] {
            if (++seen == updates) {
                owned.reset();
            }
        };
        owned->SetState(a);
        owned->Run();
        Frames(3);
        EXPECT_EQ(owned, nullptr);
        // No further Update may follow the one that destroyed the machine, though three frames are
        // stepped.
        EXPECT_EQ(seen, updates);
        EXPECT_EQ(engine().Routines().RunningCount(), 0u);
    }
}

TEST_F(StateMachineTest, AbortAfterTheInitiatorIsGoneEndsTheStateQuietly) {
    auto a = State("a");
    machine.SetState(a);
    machine.Run();
    a->StartRoutine(a->Worker());
    // The host reference dangles from here on, so the rest of the test uses only the machine and
    // the state.
    engine().DestroyImmediate(host.GetSceneObject());

    EXPECT_NO_THROW(machine.Abort());
    EXPECT_FALSE(machine.IsRun());
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_TRUE(a->RunningRoutines().empty());
    EXPECT_EQ(Log().back(), "a.Abort");
    // Stopping one by one has nothing left to stop either; starting has nowhere to run.
    EXPECT_NO_THROW(a->StopRoutine(platform::RoutineHandle{1}));
    EXPECT_THROW(a->StartRoutine(a->Worker()), std::logic_error);
}

TEST_F(StateMachineTest, StoppingRoutinesOneByOneThenAllIsHarmless) {
    auto a = State("a");
    machine.SetState(a);
    machine.Run();
    // Kept in a variable because a routine can be stopped by the routine object as well as by the
    // handle StartRoutine returns. Both ways are tried below.
    Routine worker = a->Worker();
    a->StartRoutine(worker);
    const auto second = a->StartRoutine(a->Worker());
    a->StopRoutine(worker);
    a->StopRoutine(second);
    // Stopping one routine ends it but leaves its entry in the list; StopAllRoutines is what
    // empties it. The second call then works on an empty list.
    EXPECT_EQ(a->RunningRoutines().size(), 2u);
    a->StopAllRoutines();
    EXPECT_TRUE(a->RunningRoutines().empty());
    a->StopAllRoutines();
    EXPECT_EQ(engine().Routines().RunningCount(), 1u);  // only the machine's own routine
}

TEST_F(StateMachineTest, MisuseFailsWithAClearError) {
    EXPECT_THROW(machine.SetState(nullptr), std::invalid_argument);
    LoggingState orphan(calls, "orphan");
    try {
        orphan.StartRoutine(orphan.Worker());
        FAIL() << "a state without a machine started a routine";
    } catch (const std::logic_error& e) {
        // The text is checked too, because a state whose host is gone throws the same type for a
        // different reason.
        EXPECT_NE(std::string(e.what()).find("never handed to a machine"), std::string::npos);
    }
    // Unlike a state whose host is gone, where stopping does nothing, a state that never had a
    // machine reports the misuse.
    EXPECT_THROW(orphan.StopRoutine(platform::RoutineHandle{1}), std::logic_error);
}

}  // namespace
