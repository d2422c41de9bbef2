#pragma once

#include <cstdint>
#include <cstdio>

namespace benchsupport {

// Heap allocations made through operator new by the whole benchmark program so far.
std::uint64_t AllocationCount();

// While on, and only when the environment sets RAILGUARD_ALLOCATION_SITES, every counted
// allocation also records its call stack, so a benchmark can show where its allocations come
// from: PrintAllocationSites writes each distinct stack with its count (addresses as
// `program(+offset)`, which `addr2line -f -C -e program offset` names).
void TraceAllocationSites(bool on);
void PrintAllocationSites(std::FILE* out);

}  // namespace benchsupport
