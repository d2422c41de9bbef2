// The benchmark program's global operator new and delete: plain malloc and free that count
// every allocation, so a benchmark can tell how many a stretch of work made.
#include "CountingAllocator.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Relaxed ordering is enough, as the count guards no other data. It is initialised at compile
// time, so allocations made by static constructors before main are counted too.
std::atomic<std::uint64_t> allocations{0};

// The recorded stacks live in fixed storage: recording must not allocate.
struct Site {
    // Holds up to 14 return addresses, innermost first; deeper stacks are cut off there, so two
    // that differ only further out count as one.
    std::array<void*, 14> frames;
    int depth;
    std::uint64_t count;
};
// Once this many distinct stacks are held, new ones are dropped while known ones go on counting.
constexpr std::size_t kMaxSites = 4096;
std::array<Site, kMaxSites> sites;
std::size_t siteCount = 0;
bool tracing = false;
// Stops recursion: an allocation made while a stack is being captured comes back into RecordSite,
// which then returns at once. Each thread has its own flag.
thread_local bool recording = false;

void RecordSite() {
    if (!tracing || recording) {
        return;
    }
    recording = true;
    Site site{};
    site.depth = backtrace(site.frames.data(), static_cast<int>(site.frames.size()));
    const auto same = [&site](const Site& s) {
        // Depths are compared first, so memcmp covers just the filled entries of two stacks of
        // equal length.
        return s.depth == site.depth && std::memcmp(s.frames.data(), site.frames.data(),
                                                    sizeof(void*) * static_cast<std::size_t>(s.depth)) == 0;
    };
    const auto end = sites.begin() + static_cast<std::ptrdiff_t>(siteCount);
    if (const auto it = std::find_if(sites.begin(), end, same); it != end) {
        ++it->count;
    } else if (siteCount < kMaxSites) {
        site.count = 1;
        sites[siteCount++] = site;
    }
    recording = false;
}

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    RecordSite();
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    RecordSite();
    // For 100 bytes at alignment 64, rounding gives (100 + 63) / 64 * 64 = 128. A size of 0 stays
    // 0, and one full alignment unit is requested instead.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

namespace benchsupport {

std::uint64_t AllocationCount() {
    // A running total over all threads; subtract two readings to get the allocations of a stretch
    // of work.
    return allocations.load(std::memory_order_relaxed);
}

void TraceAllocationSites(bool on) {
    // The environment matters only for switching on; switching off goes through regardless.
    if (on && !std::getenv("RAILGUARD_ALLOCATION_SITES")) {
        return;
    }
    if (on) {
        // The first backtrace loads the unwinder, which allocates: not while recording.
        std::array<void*, 2> warm{};
        backtrace(warm.data(), static_cast<int>(warm.size()));
    }
    // The table is not cleared, so several traced stretches add up.
    tracing = on;
}

void PrintAllocationSites(std::FILE* out) {
    // Tracing is paused so that an allocation during sorting or printing cannot alter the table
    // being walked.
    const bool was = std::exchange(tracing, false);
    std::sort(sites.begin(), sites.begin() + static_cast<std::ptrdiff_t>(siteCount),
              [](const Site& a, const Site& b) { return a.count > b.count; });
    for (std::size_t i = 0; i < siteCount; ++i) {
        std::fprintf(out, "%llu allocations at:\n", static_cast<unsigned long long>(sites[i].count));
        // backtrace_symbols_fd writes straight to the descriptor, past the stdio buffer. Without
        // the flush, headings could appear after their stacks.
        std::fflush(out);
        // Frame 0 is RecordSite and frame 1 the allocator.
        backtrace_symbols_fd(sites[i].frames.data() + 2, sites[i].depth - 2, fileno(out));
    }
    tracing = was;
}

}  // namespace benchsupport

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// Hands back null on failure, as the nothrow form must, where the plain form throws.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
// free accepts memory from both malloc and aligned_alloc, so every form of delete can do the same.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
