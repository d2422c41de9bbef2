#include "platform/core/RoutineFrames.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define RAILGUARD_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define RAILGUARD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define RAILGUARD_POISON(p, n) ((void)(p), (void)(n))
#define RAILGUARD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace platform::RoutineFrames {

namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are kept; larger ones are rare

struct FreeFrame {
    FreeFrame* next;
};

// Trivially destructible, so the lists stay usable for frames freed while the thread's other
// objects are being torn down; Drain frees what they hold and closes them.
thread_local std::array<FreeFrame*, kClasses> heads{};
thread_local bool closed = false;

struct Drain {
    ~Drain() {
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (FreeFrame* frame = heads[c]) {
                RAILGUARD_UNPOISON(frame, (c + 1) * kGrain);
                heads[c] = frame->next;
                ::operator delete(frame);
            }
        }
        closed = true;
    }
};
thread_local Drain drain;

// A kept frame stays poisoned under AddressSanitizer, so a routine that reads its frame after
// the end is still caught, as it would be with the plain heap.
std::array<FreeFrame*, kClasses>& Heads() {
    static_cast<void>(&drain);  // makes sure the thread drains its lists when it ends
    return heads;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size == 0 ? 1 : size);
    if (c >= kClasses) {
        return ::operator new(size);
    }
    auto& free = Heads();
    if (FreeFrame* frame = free[c]) {
        RAILGUARD_UNPOISON(frame, (c + 1) * kGrain);
        free[c] = frame->next;
        return frame;
    }
    return ::operator new((c + 1) * kGrain);
}

void Free(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size == 0 ? 1 : size);
    if (c >= kClasses || closed) {
        ::operator delete(frame);
        return;
    }
    auto& free = Heads();
    auto* kept = static_cast<FreeFrame*>(frame);
    kept->next = free[c];
    free[c] = kept;
    RAILGUARD_POISON(kept, (c + 1) * kGrain);
}

}  // namespace platform::RoutineFrames
