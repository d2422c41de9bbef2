#pragma once

#include <cstdint>

namespace benchsupport {

// Heap allocations made through operator new by the whole benchmark program so far.
std::uint64_t AllocationCount();

}  // namespace benchsupport
