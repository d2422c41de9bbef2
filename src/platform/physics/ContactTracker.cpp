#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace platform {

bool ContactTracker::Observe(std::uint64_t idA, std::uint64_t idB) {
    const Key key{std::min(idA, idB), std::max(idA, idB)};
    auto [it, inserted] = pairs_.try_emplace(key);
    it->second.seen = true;
    it->second.missedSteps = 0;
    return inserted;
}

void ContactTracker::EndStep() {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        State& state = it->second;
        if (state.seen) {
            state.seen = false;
            ++it;
        } else if (++state.missedSteps >= kStepsToEnd) {
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void ContactTracker::Forget(std::uint64_t id) {
    std::erase_if(pairs_,
                  [id](const auto& entry) { return entry.first.low == id || entry.first.high == id; });
}

}  // namespace platform
