#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/RoutineFrames.h"

namespace platform {

class Component;
class RoutineScheduler;
struct RoutineRun;

// Names one started routine. Empty (id 0) when nothing was started. Handles are never reused,
// so a stale handle can only refer to a routine that has ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {

template <class T>
constexpr std::string_view TypeName() {
    return __PRETTY_FUNCTION__;
}

// Lambda closure types are the only class types whose compiler-given names contain
// "<lambda" (GCC) or "(lambda" (Clang).
template <class T>
constexpr bool IsCapturingLambda() {
    if constexpr (!std::is_class_v<T> || std::is_empty_v<T>) {
        return false;
    } else {
        constexpr std::string_view name = TypeName<T>();
        return name.find("<lambda") != std::string_view::npos ||
               name.find("(lambda") != std::string_view::npos;
    }
}

}  // namespace detail

// A resumable procedure stepped by the frame loop: a C++20 coroutine that suspends on the
// waits of Waits.h. A Routine owns its frame until it is started on a component (or awaited
// by another routine, which runs it nested); after starting it keeps the handle of the run,
// so the routine object can still be used to stop it.
//
//   Routine Blink(Light& light) { for (;;) { light.Toggle(); co_await WaitForSeconds(0.5f); } }
//   handle = StartRoutine(Blink(light));
//
// Routines take their state as parameters (copied into the frame) or are member functions
// of the object they work on. A lambda routine that captures would read its dead closure
// after the first wait, so it does not compile.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;  // the started routine this frame belongs to
        Frame parent;               // the routine awaiting this one, when nested
        Frame child;                // the nested routine this one awaits; owned

        promise_type() = default;

        // The compiler hands a member coroutine's object (a lambda's closure) to the first
        // parameter; that is where a capturing lambda is caught.
        template <class Self, class... Args>
        explicit promise_type(Self&, Args&...) {
            static_assert(!detail::IsCapturingLambda<std::remove_cvref_t<Self>>(),
                          "a routine lambda must not capture: its closure is gone after the first "
                          "wait. Pass the state as parameters or make the routine a member function.");
        }

        ~promise_type() {
            if (child) {
                child.destroy();
            }
        }

        // Salvos and effects start routines all battle long; their frames are reused.
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFrames::Free(frame, size);
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : frame_(std::exchange(other.frame_, {})), started_(std::exchange(other.started_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            frame_ = std::exchange(other.frame_, {});
            started_ = std::exchange(other.started_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    // Idempotent on purpose: GCC 12 may destroy a temporary of a co_await expression twice,
    // and the second call must find nothing left to free.
    ~Routine() { Release(); }

    // True while this object still holds a frame that was neither started nor awaited.
    bool Pending() const { return static_cast<bool>(frame_); }
    // The run started from this routine; empty before it is started.
    RoutineHandle Started() const { return started_; }

    // Hands the frame over to the scheduler or an awaiting routine.
    Frame Take(RoutineHandle startedAs = {}) {
        started_ = startedAs;
        return std::exchange(frame_, {});
    }

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    void Release() {
        if (Frame f = std::exchange(frame_, {})) {
            f.destroy();
        }
    }

    Frame frame_;
    RoutineHandle started_;
};

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    ScaledSeconds,
    UnscaledSeconds,
    Until,
    While,
    Routine,
};

// The scheduler's record of one started routine: its outermost and innermost frames and
// what the innermost one waits for.
struct RoutineRun {
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::uint64_t id = 0;                 // its handle's; 0 once it has ended
    RoutineRun* ownerPrevious = nullptr;  // the owner's unended runs, in start order
    RoutineRun* ownerNext = nullptr;
    Routine::Frame root;
    Routine::Frame leaf;

    WaitKind wait = WaitKind::None;
    std::int64_t suspendFrame = 0;
    double resumeAt = 0.0;
    bool (*predicate)(void*) = nullptr;
    void* predicateState = nullptr;
    RoutineHandle awaited;

    bool running = false;        // a resume of this routine is on the call stack
    bool stopRequested = false;  // stop as soon as it suspends
    bool finished = false;
    std::exception_ptr error;
};

namespace detail {
// Records what a suspending routine waits for; implemented by the scheduler.
void Suspend(RoutineRun& run, WaitKind kind, double seconds = 0.0);
bool IsRunning(const RoutineScheduler& scheduler, RoutineHandle handle);
}  // namespace detail

}  // namespace platform
