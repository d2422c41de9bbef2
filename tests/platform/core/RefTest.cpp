#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#include "platform/core/Ref.h"

namespace {

struct Thing : platform::Object {};

// An allocator may hand a destroyed object's memory to the next one; placing both in one
// buffer makes that happen every time.
TEST(RefTest, ARefToADestroyedObjectNeverEqualsANewObjectAtItsAddress) {
    alignas(Thing) std::byte storage[sizeof(Thing)];
    Thing* first = new (storage) Thing;
    const platform::Ref<Thing> stale(first);
    const platform::Ref<Thing> staleCopy = stale;
    first->~Thing();
    Thing* second = new (storage) Thing;
    ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
    const platform::Ref<Thing> fresh(second);

    EXPECT_FALSE(stale == fresh);
    EXPECT_FALSE(stale == second);
    EXPECT_TRUE(stale == nullptr);
    EXPECT_TRUE(stale == staleCopy) << "two Refs to one destroyed object are still the same";
    // Searching a list by Ref, as uninstalling does, finds only the live one.
    const std::vector<platform::Ref<Thing>> installed{stale, fresh};
    EXPECT_EQ(std::find(installed.begin(), installed.end(), fresh) - installed.begin(), 1);
    second->~Thing();
}

}  // namespace
