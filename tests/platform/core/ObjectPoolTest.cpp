/*
 * Checks a pool of scene components built by MakeScenePool: taking activates the object, returning
 * deactivates it, and surplus or dead instances are dropped. The factory raises `created` on each
 * run, which tells a reused object from a new one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/ScenePool.h"
#include "support/EngineFixture.h"

namespace {

class Shell : public platform::Behaviour {};

class ObjectPoolTest : public testsupport::EngineFixture {
protected:
    int created = 0;
    platform::ObjectPool<Shell> MakePool(int maxSize = platform::ObjectPool<Shell>::kDefaultMaxSize) {
        // The factory captures the fixture, so a pool must not outlive its test.
        return platform::MakeScenePool<Shell>(
            [this]() {
                ++created;
                return &Make("Shell").AddComponent<Shell>();
            },
            platform::ObjectPool<Shell>::kDefaultCapacity, maxSize);
    }
};

TEST_F(ObjectPoolTest, TakeActivatesReturnDeactivatesAndObjectsAreReused) {
    auto pool = MakePool();
    Shell& first = pool.Get();
    EXPECT_TRUE(first.GetSceneObject().ActiveInHierarchy());
    pool.Release(first);
    EXPECT_FALSE(first.GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.CountInactive(), 1);

    Shell& again = pool.Get();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.GetSceneObject().ActiveSelf());
    // The only instance is already out, so this take has to build a second one.
    pool.Get();
    EXPECT_EQ(created, 2);
    EXPECT_EQ(pool.CountAll(), 2);
}

TEST_F(ObjectPoolTest, ReturningAnObjectTwiceIsAnError) {
    auto pool = MakePool();
    Shell& shell = pool.Get();
    pool.Release(shell);
    EXPECT_THROW(pool.Release(shell), std::logic_error);
    // The refused return leaves one entry. A second entry would hand the same shell to two takers.
    EXPECT_EQ(pool.CountInactive(), 1);
}

TEST_F(ObjectPoolTest, ReturnsBeyondTheMaximumAreDestroyed) {
    auto pool = MakePool(2);
    Shell& a = pool.Get();
    Shell& b = pool.Get();
    Shell& c = pool.Get();
    platform::Ref<Shell> third(&c);
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);
    // Ends the frame, so that a deferred destruction of the surplus shell has taken place before
    // the check.
    Step();
    EXPECT_FALSE(third);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountAll(), 2);
}

TEST_F(ObjectPoolTest, KeptObjectsDestroyedElsewhereAreNeverHandedOut) {
    auto pool = MakePool();
    Shell& shell = pool.Get();
    pool.Release(shell);
    engine().DestroyImmediate(shell.GetSceneObject());  // a scene unload took it
    // The kept shell is dead, so the pool must pass over it and run the factory again, which makes
    // `created` 2.
    Shell& fresh = pool.Get();
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_EQ(created, 2);
}

}  // namespace
