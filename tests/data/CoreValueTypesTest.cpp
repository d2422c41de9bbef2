/*
 * Pins the exact rules of five small value types: team sides, a current/max value with change
 * events, a damage roll, a float interval and an item key. Each test builds its own objects, so no
 * state passes between tests and their order is free. Random generators get fixed seeds, so a
 * failing roll repeats on the next run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <unordered_set>
#include <vector>

#include "data/DamageData.h"
#include "data/PlugableKey.h"
#include "data/Scope.h"
#include "data/Team.h"
#include "data/ValueData.h"
#include "platform/core/Random.h"

using namespace railguard;

TEST(Team, EnemiesAreTwoDifferentNonZeroSides) {
    struct Case {
        int a, b;
        bool enemies;
    };
    // Id 0 is nobody's enemy, not even against 2, and a team is not its own enemy. The row 3
    // against 2 shows that the rule covers other ids than 1 and 2.
    for (const Case c : {Case{1, 2, true}, Case{2, 1, true}, Case{1, 1, false}, Case{0, 2, false},
                         Case{2, 0, false}, Case{0, 0, false}, Case{3, 2, true}}) {
        EXPECT_EQ(Team(c.a).IsEnemy(Team(c.b)), c.enemies) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(Team(1).IsPlayer());
    EXPECT_FALSE(Team(2).IsPlayer());
    EXPECT_EQ(Team(2), Team(2));
    EXPECT_NE(Team(1), Team(2));
    EXPECT_EQ(Team(7).ToString(), "Team: 7");
}

TEST(Team, HashIsTheIdPlusAConstantWrappingAt32Bits) {
    EXPECT_EQ(Team(0).Hash(), 1877310944);
    EXPECT_EQ(Team(2).Hash(), 1877310946);
    // INT_MAX plus one wraps to INT_MIN, which uses up one of the 1877310944 and leaves
    // 1877310943. Written this way, the expected sum stays inside int.
    EXPECT_EQ(Team(INT_MAX).Hash(), INT_MIN + 1877310943);
    std::unordered_set<Team> teams{Team(1), Team(2), Team(1)};
    EXPECT_EQ(teams.size(), 2u);
}

TEST(ValueData, BelowOneIsDepleted) {
    struct Case {
        float value;
        bool depleted;
    };
    // The limit is 1, not 0: a value of 0.99 still above zero already counts as depleted, while
    // exactly 1 does not.
    for (const Case c : {Case{0.99f, true}, Case{0.0f, true}, Case{-0.5f, true}, Case{-30.0f, true},
                         Case{1.0f, false}, Case{1.5f, false}, Case{250.0f, false}}) {
        EXPECT_EQ(ValueData(c.value, 100.0f).IsDepleted(), c.depleted) << c.value;
    }
}

TEST(ValueData, EveryWriteRaisesAndNothingIsClamped) {
    ValueData health(50.0f, 100.0f);
    std::vector<float> raised;
    health.OnChange.Subscribe([&raised](float v) { raised.push_back(v); });
    health.SetCurrentValue(40.0f);
    // Writes the value that is already there; the event must still fire, hence 40 twice in the
    // expected list.
    health.SetCurrentValue(40.0f);
    health.SetCurrentValue(-10.0f);
    EXPECT_EQ(raised, (std::vector<float>{40.0f, 40.0f, -10.0f}));
    EXPECT_FLOAT_EQ(health.CurrentValue(), -10.0f);
    EXPECT_FALSE(health.IsFull());
    health.SetCurrentValue(100.0f);
    EXPECT_TRUE(health.IsFull());
    // IsFull means at or above the maximum, so 130 of 100 is still full.
    health.SetCurrentValue(130.0f);
    EXPECT_TRUE(health.IsFull());
    EXPECT_FLOAT_EQ(health.CurrentValue(), 130.0f);
}

TEST(ValueData, CloneTakesTheSubscribersOfThatMomentThenGoesItsOwnWay) {
    ValueData original(5.0f, 10.0f);
    int originalCalls = 0;
    int lateCalls = 0;
    original.OnChange.Subscribe([&originalCalls](float) { ++originalCalls; });
    // The clone copies the list of callbacks, not just the two numbers. The copied lambda refers
    // to the same counter, so a write to the clone counts in originalCalls.
    auto clone = original.Clone();
    original.OnChange.Subscribe([&lateCalls](float) { ++lateCalls; });

    EXPECT_FLOAT_EQ(clone->CurrentValue(), 5.0f);
    EXPECT_FLOAT_EQ(clone->MaxValue(), 10.0f);
    clone->SetCurrentValue(1.0f);
    EXPECT_EQ(originalCalls, 1) << "the subscriber registered before the clone hears the clone";
    EXPECT_EQ(lateCalls, 0) << "a later subscriber of the original does not";
    EXPECT_FLOAT_EQ(original.CurrentValue(), 5.0f);
}

TEST(DamageData, RollsOnceWithinBothBounds) {
    platform::Random random(42);
    EXPECT_EQ(DamageData(Range{5, 5}, DamageType::Physical).TotalDamage(random), 5);

    // With 400 rolls over four values, a bound that could not be reached would show up as a gap in
    // this set.
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        DamageData damage(Range{3, 6}, DamageType::Explosion);
        const int first = damage.TotalDamage(random);
        seen.insert(first);
        EXPECT_EQ(damage.TotalDamage(random), first) << "later reads repeat the roll";
        EXPECT_EQ(damage.ResultDamage(), first);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

TEST(DamageData, AClonedRollStaysAndAnUnreadCloneRollsAnew) {
    platform::Random random(7);
    DamageData rolled(Range{1, 1000}, DamageType::Physical);
    const int amount = rolled.TotalDamage(random);
    // The wide range makes an accidental match a one in a thousand case, so equality means the
    // clone carried the roll along.
    EXPECT_EQ(rolled.Clone().TotalDamage(random), amount);

    DamageData unread(Range{1, 1000}, DamageType::Physical);
    std::set<int> amounts;
    for (int i = 0; i < 20; ++i) {
        // The roll lands in the temporary clone and is not written back, so the source stays
        // unrolled and the next clone draws again.
        amounts.insert(unread.Clone().TotalDamage(random));
    }
    EXPECT_GT(amounts.size(), 1u);
    EXPECT_FALSE(unread.ResultDamage());
}

TEST(DamageData, TheLargestBoundIsReachableWithoutOverflow) {
    platform::Random random(1);
    for (int i = 0; i < 50; ++i) {
        // A roll that turns the inclusive maximum into an exclusive one by adding 1 in int would
        // overflow here.
        DamageData damage(Range{INT_MAX - 1, INT_MAX}, DamageType::Physical);
        const int amount = damage.TotalDamage(random);
        EXPECT_TRUE(amount == INT_MAX - 1 || amount == INT_MAX) << amount;
    }
}

TEST(Scope, IncludesBothEndsAndPrintsShortFloats) {
    EXPECT_TRUE(Scope(0, 10).Contains(10));
    EXPECT_TRUE(Scope(0, 10).Contains(0));
    EXPECT_FALSE(Scope(0, 10).Contains(10.001f));
    EXPECT_EQ(Scope(0, 10).ToString(), "[0, 10]");
    EXPECT_EQ(Scope(-1.5f, 2.25f).ToString(), "[-1.5, 2.25]");
}

TEST(PlugableKey, KindAndIdTogetherNameAnItem) {
    const PlugableKey module(SlotType::Module, 3);
    const PlugableKey cargo(SlotType::Cargo, 3);
    EXPECT_NE(module, cargo);
    EXPECT_EQ(module, PlugableKey(SlotType::Module, 3));
    EXPECT_EQ(module.ToString(), "Module 3");
    EXPECT_EQ(cargo.ToString(), "Cargo 3");
    // Unequal keys may legally share a hash, but a hash of the id alone would give the same number
    // for both.
    EXPECT_NE(std::hash<PlugableKey>{}(module), std::hash<PlugableKey>{}(cargo));
}
