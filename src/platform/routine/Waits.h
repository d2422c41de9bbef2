#pragma once

#include <coroutine>
#include <type_traits>

#include "platform/core/Routine.h"

// The waits a routine can co_await. Every awaiter here is trivially destructible, because
// GCC 12 destroys some temporaries of a co_await expression twice; for the same reason the
// predicates of WaitUntil and WaitWhile must be named (an lvalue) or trivially destructible
// (a lambda capturing by reference or `this`).

namespace platform {

namespace detail {

// Common suspension rules: a routine asked to stop suspends at its next wait, whatever it
// waits for, and the scheduler then ends it.
struct AwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter : AwaiterBase {
    bool await_suspend(Routine::Frame frame) const {
        Suspend(*frame.promise().run, WaitKind::NextFrame);
        return true;
    }
};

struct SecondsAwaiter : AwaiterBase {
    float seconds;
    bool unscaled;
    bool await_suspend(Routine::Frame frame) const {
        Suspend(*frame.promise().run, unscaled ? WaitKind::UnscaledSeconds : WaitKind::ScaledSeconds,
                seconds);
        return true;
    }
};

template <class Predicate, bool WhileTrue>
struct ConditionAwaiter : AwaiterBase {
    static_assert(std::is_trivially_destructible_v<Predicate>);
    Predicate predicate;  // a copy, or a pointer to a named predicate in the awaiting frame

    static bool Holds(void* self) {
        auto& p = static_cast<ConditionAwaiter*>(self)->predicate;
        bool value;
        if constexpr (std::is_pointer_v<Predicate>) {
            value = static_cast<bool>((*p)());
        } else {
            value = static_cast<bool>(p());
        }
        return WhileTrue ? !value : value;
    }

    bool await_suspend(Routine::Frame frame) {
        RoutineRun& run = *frame.promise().run;
        run.predicate = &Holds;
        run.predicateState = this;
        Suspend(run, WhileTrue ? WaitKind::While : WaitKind::Until);
        return true;
    }
};

template <bool WhileTrue, class F>
auto MakeCondition(F&& predicate) {
    using Plain = std::remove_cvref_t<F>;
    if constexpr (std::is_lvalue_reference_v<F> && !std::is_trivially_destructible_v<Plain>) {
        return ConditionAwaiter<std::remove_reference_t<F>*, WhileTrue>{{}, &predicate};
    } else {
        static_assert(std::is_trivially_destructible_v<Plain>,
                      "this predicate owns resources and would be destroyed twice inside co_await "
                      "(a GCC 12 fault): name it before the co_await, or capture by reference");
        return ConditionAwaiter<Plain, WhileTrue>{{}, Plain(std::forward<F>(predicate))};
    }
}

struct NestedAwaiter : AwaiterBase {
    Routine::Frame child;

    bool await_ready() const noexcept { return !child; }

    // The child's first step runs here, at once. A child that finishes in that step just
    // returns and the parent carries on without suspending, so a loop over instantly
    // finishing routines never deepens the stack (no symmetric transfer, which is a tail
    // call only in optimised builds).
    bool await_suspend(Routine::Frame parent) {
        RoutineRun& run = *parent.promise().run;
        child.promise().run = &run;
        child.promise().parent = parent;
        parent.promise().child = child;
        run.leaf = child;
        if (run.stopRequested) {
            return true;  // a routine being stopped starts nothing more
        }
        child.resume();
        if (child.done() && !run.stopRequested) {
            parent.promise().child = {};
            run.leaf = parent;
            child.destroy();
            return false;
        }
        return true;
    }
};

struct HandleAwaiter : AwaiterBase {
    RoutineHandle awaited;
    bool await_suspend(Routine::Frame frame) const {
        RoutineRun& run = *frame.promise().run;
        if (!run.stopRequested && !IsRunning(*run.scheduler, awaited)) {
            return false;
        }
        run.awaited = awaited;
        Suspend(run, WaitKind::Routine);
        return true;
    }
};

}  // namespace detail

// Resume in the next frame.
inline detail::NextFrameAwaiter NextFrame() {
    return {};
}

// Resume on the first frame after `seconds` of scaled game time have passed (never before
// the next frame; a time scale of 0 holds the routine).
inline detail::SecondsAwaiter WaitForSeconds(float seconds) {
    return {{}, seconds, false};
}

// As WaitForSeconds, on unscaled time: goes on while the game is paused.
inline detail::SecondsAwaiter WaitForSecondsRealtime(float seconds) {
    return {{}, seconds, true};
}

// Resume on the first later frame on which the predicate holds; it is tested once a frame,
// from the next frame on (also while the time scale is 0).
template <class F>
auto WaitUntil(F&& predicate) {
    return detail::MakeCondition<false>(std::forward<F>(predicate));
}

// Resume on the first later frame on which the predicate does not hold, tested as WaitUntil.
template <class F>
auto WaitWhile(F&& predicate) {
    return detail::MakeCondition<true>(std::forward<F>(predicate));
}

// `co_await Child(...)` runs the child nested: its first step at once, the parent goes on
// when it ends.
inline detail::NestedAwaiter operator co_await(Routine&& child) {
    return {{}, child.Take()};
}
inline detail::NestedAwaiter operator co_await(Routine& child) {
    return {{}, child.Take()};
}

// `co_await handle` waits until that started routine has ended (finished or stopped).
inline detail::HandleAwaiter operator co_await(RoutineHandle handle) {
    return {{}, handle};
}

}  // namespace platform
