#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Remembers which pairs of colliders (by their ids in the world) are touching, so a pair is
// reported when it begins and not again while it lasts. Bullet drops and re-adds the points of
// a body that is being pushed, so a pair only ends after a few steps without any point.
// The pairs sit in one sorted array, which keeps its storage as pairs come and go.
class ContactTracker {
public:
    static constexpr int kStepsToEnd = 2;

    // Marks the pair as touching in this step; true when it was not touching before.
    bool Observe(std::uint64_t idA, std::uint64_t idB);
    // Closes the step: pairs unseen for kStepsToEnd steps end.
    void EndStep();
    // The collider left the world; its pairs end at once.
    void Forget(std::uint64_t id);
    std::size_t Count() const { return pairs_.size(); }

private:
    struct Pair {
        std::uint64_t low;
        std::uint64_t high;
        int missedSteps = 0;
        bool seen = false;
    };

    std::vector<Pair> pairs_;  // by (low, high)
};

}  // namespace platform
