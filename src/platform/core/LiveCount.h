#pragma once

#include <cstdint>

namespace platform {

// Counts, on the current thread, the instances of the type that holds one as a member, so an
// engine ending can tell what outlived it. Copies count as instances of their own.
template <class Counted>
class LiveCount {
public:
    LiveCount() { ++count_; }
    LiveCount(const LiveCount&) { ++count_; }
    LiveCount& operator=(const LiveCount&) { return *this; }
    ~LiveCount() { --count_; }

    static std::int64_t Now() { return count_; }

private:
    static inline thread_local std::int64_t count_ = 0;
};

}  // namespace platform
