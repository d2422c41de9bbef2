#include <gtest/gtest.h>

#include "platform/physics/ContactTracker.h"

namespace platform {
namespace {

TEST(ContactTracker, BeginsOnceAndOutlastsOneStepWithoutPoints) {
    ContactTracker tracker;
    EXPECT_TRUE(tracker.Observe(4, 9));
    EXPECT_FALSE(tracker.Observe(9, 4));  // the same pair, either way round
    tracker.EndStep();
    EXPECT_FALSE(tracker.Observe(4, 9));
    tracker.EndStep();

    // A pushed body loses its points for a step: the contact goes on.
    tracker.EndStep();
    EXPECT_FALSE(tracker.Observe(4, 9));
    tracker.EndStep();

    // Gone for two steps: the contact has ended and the next touch begins anew.
    tracker.EndStep();
    tracker.EndStep();
    EXPECT_EQ(tracker.Count(), 0u);
    EXPECT_TRUE(tracker.Observe(4, 9));
}

TEST(ContactTracker, ForgettingAColliderEndsOnlyItsPairs) {
    ContactTracker tracker;
    tracker.Observe(1, 2);
    tracker.Observe(2, 3);
    tracker.Observe(3, 4);
    tracker.EndStep();
    tracker.Forget(2);
    EXPECT_EQ(tracker.Count(), 1u);
    EXPECT_TRUE(tracker.Observe(1, 2));
    EXPECT_FALSE(tracker.Observe(4, 3));
}

}  // namespace
}  // namespace platform
