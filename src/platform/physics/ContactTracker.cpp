/*
 * Turns the touching pairs seen in each step into begin reports. Observe is called for the pairs
 * of a step and EndStep once after them, since it clears the seen marks and ages the pairs that
 * had none.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace platform {

bool ContactTracker::Observe(std::uint64_t idA, std::uint64_t idB) {
    // Ordering the ids makes (7, 3) and (3, 7) the same pair.
    const std::uint64_t low = std::min(idA, idB);
    const std::uint64_t high = std::max(idA, idB);
    auto it = std::lower_bound(
        pairs_.begin(), pairs_.end(), Pair{low, high},
        [](const Pair& a, const Pair& b) { return a.low != b.low ? a.low < b.low : a.high < b.high; });
    const bool inserted = it == pairs_.end() || it->low != low || it->high != high;
    if (inserted) {
        it = pairs_.insert(it, Pair{low, high});
    }
    it->seen = true;
    it->missedSteps = 0;
    return inserted;
}

void ContactTracker::EndStep() {
    std::size_t kept = 0;
    for (Pair& pair : pairs_) {
        // With kStepsToEnd at 2, one missed step keeps the pair and a second in a row drops it.
        if (pair.seen) {
            pair.seen = false;
        } else if (++pair.missedSteps >= kStepsToEnd) {
            continue;
        }
        pairs_[kept++] = pair;
    }
    pairs_.resize(kept);
}

void ContactTracker::Forget(std::uint64_t id) {
    std::erase_if(pairs_, [id](const Pair& pair) { return pair.low == id || pair.high == id; });
}

}  // namespace platform
