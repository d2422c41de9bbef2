/*
 * Fires pooled bullets through the physics world and checks their damage, their return to the
 * pool, their reuse and the way they face. Fire takes a bullet from the pool, places it and shoots
 * it; the frames then move it until it hits a wall or its lifetime runs out. Either end should
 * return it exactly once, and a bullet whose pool no longer exists is destroyed instead. Bullets
 * stay readable after their return because the pool only deactivates them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "combat/Bullet.h"
#include "combat/PoolOfPrototype.h"
#include "combat/ProjectileTestContent.h"
#include "combat/Unit.h"
#include "data/DamageData.h"
#include "data/ValueData.h"
#include "platform/core/Math3D.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

using railguard::Bullet;
using railguard::DamageData;
using railguard::ProjectileBase;

namespace {

// A rotation built from a degenerate direction can hold NaN, which would make the later
// comparisons hard to read, so it is ruled out first.
bool Finite(glm::quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// One frame is one physics step; the bullets come from a pool of the content's prototype, as
// a gun's do.
class BulletTest : public testsupport::EngineFixture {
protected:
    static constexpr float kTick = 0.02f;

    void SetUp() override {
        engine().Global<platform::PhysicsWorld>();
        pool = railguard::MakePoolOfPrototype<ProjectileBase>(
            engine(), *content.Assets().Get<platform::Prototype>("prototypes/Bullet"));
    }

    // The bullet is placed before Shoot. It starts out facing +z whatever its velocity, so a test
    // can tell whether the flight turned it. The damage record is taken by value and moved in, so
    // each bullet owns its own.
    Bullet& Fire(glm::vec3 position, glm::vec3 velocity, DamageData damage) {
        auto& bullet = dynamic_cast<Bullet&>(pool->Get());
        bullet.GetTransform().SetPosition(position);
        bullet.GetTransform().SetRotation(platform::Math3D::LookRotation({0, 0, 1}));
        bullet.Shoot(std::move(damage), velocity);
        return bullet;
    }

    // A unit with a wall-like collider across the z axis at `z`.
    railguard::Unit& Wall(float z, std::shared_ptr<railguard::ValueData> health) {
        platform::SceneObject& object = Make("Wall");
        object.GetTransform().SetPosition({0, 0, z});
        // The box is one unit deep and centred on z, so its near face lies at z - 0.5; a wall at 3
        // is hit at about 2.5.
        object.AddComponent<platform::BoxCollider>().SetSize({4, 4, 1});
        auto& unit = object.AddComponent<railguard::Unit>();
        unit.Init(railguard::Team(2), std::move(health));
        return unit;
    }

    // Counts the root objects named Spark, one of which is expected for each hit.
    int Sparks() {
        int count = 0;
        for (platform::SceneObject* root : engine().Roots()) {
            count += root->Name() == "Spark" ? 1 : 0;
        }
        return count;
    }

    static DamageData Roll(int min, int max) {
        return DamageData(railguard::Range{min, max}, railguard::DamageType::Physical);
    }

    combattest::ProjectileTestContent content;
    std::shared_ptr<platform::ObjectPool<ProjectileBase>> pool;
};

TEST_F(BulletTest, AHitDealsTheBulletsOwnRollOnceAndReturnsItToThePool) {
    auto health = std::make_shared<railguard::ValueData>(1000.0f, 1000.0f);
    Wall(3.0f, health);
    const DamageData gunRecord = Roll(10, 20);
    // Both bullets fly at the four-unit-wide wall one unit off its centre. At 10 units a second
    // they cover the 2.5 units in about 13 frames, well within the 40 that are run.
    Bullet& first = Fire({-1, 0, 0}, {0, 0, 10}, gunRecord.Clone());
    Bullet& second = Fire({1, 0, 0}, {0, 0, 10}, gunRecord.Clone());
    Frames(40, kTick);

    EXPECT_FALSE(first.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(second.GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool->CountInactive(), 2);
    EXPECT_EQ(pool->CountAll(), 2);
    // The results are optional values, so both must be set before they are read below.
    ASSERT_TRUE(first.Damage().ResultDamage() && second.Damage().ResultDamage());
    const int dealt = *first.Damage().ResultDamage() + *second.Damage().ResultDamage();
    // Rolls of 12 and 17 must leave 971. A roll applied twice, or one that differs from what the
    // bullet recorded, breaks the sum.
    EXPECT_FLOAT_EQ(health->CurrentValue(), 1000.0f - static_cast<float>(dealt))
        << "one roll per bullet, once";
    for (Bullet* b : {&first, &second}) {
        EXPECT_GE(*b->Damage().ResultDamage(), 10);
        EXPECT_LE(*b->Damage().ResultDamage(), 20);
    }
    EXPECT_FALSE(gunRecord.ResultDamage()) << "the gun's own record is never rolled";
    EXPECT_EQ(Sparks(), 2);
    EXPECT_TRUE(logCapture.errors.empty()) << logCapture.errors.front();
}

TEST_F(BulletTest, AHitAndATimeoutInOneFrameReturnTheBulletOnce) {
    auto health = std::make_shared<railguard::ValueData>(1000.0f, 1000.0f);
    Wall(0.0f, health);
    // The wall's near face is at -0.5, so the gap is 0.05, and one step at speed 10 covers 0.2.
    // The lifetime of 0.01 is shorter than the 0.02 step, so hit and timeout fall in the same
    // frame.
    Bullet& bullet = Fire({0, 0, -0.55f}, {0, 0, 10}, Roll(1, 1));
    bullet.lifetime = 0.01f;
    Step(kTick);
    EXPECT_FLOAT_EQ(health->CurrentValue(), 999.0f) << "it hit";
    EXPECT_FALSE(bullet.GetSceneObject().ActiveSelf());
    // Calling Destroy on a bullet already back in the pool must change nothing; a second return
    // would let the pool hand the same object out twice.
    bullet.Destroy();
    EXPECT_EQ(pool->CountInactive(), 1);
    EXPECT_TRUE(logCapture.errors.empty()) << logCapture.errors.front();
}

TEST_F(BulletTest, AReusedBulletStartsAfreshAndARestingOneKeepsItsRotation) {
    Bullet& bullet = Fire({0, 0, 0}, {5, 0, 0}, Roll(1, 1));
    Frames(10, kTick);
    auto* trail = bullet.GetComponent<platform::TrailRenderer>();
    ASSERT_FALSE(trail->Points().empty());
    // Ten frames have already used 0.2 seconds, so lowering the lifetime to 0.1 makes the bullet
    // time out.
    bullet.lifetime = 0.1f;
    Frames(10, kTick);
    ASSERT_FALSE(bullet.GetSceneObject().ActiveSelf()) << "timed out";

    Bullet& again = Fire({0, 5, 0}, {0, 0, 0}, Roll(1, 1));
    // The pool must hand back the same object, or the checks for leftover lifetime and trail
    // points would prove nothing.
    ASSERT_EQ(&again, &bullet);
    EXPECT_FLOAT_EQ(again.CurrentLifeTime(), 0.0f);
    EXPECT_TRUE(trail->Points().empty());
    const glm::quat turned = platform::Math3D::Euler({10, 20, 30});
    // With zero velocity there is no flight direction to look along, so the bullet has to keep the
    // rotation it is given.
    again.GetTransform().SetRotation(turned);
    Frames(3, kTick);
    EXPECT_LT(platform::Math3D::Angle(again.GetTransform().Rotation(), turned), 1e-3f);
}

TEST_F(BulletTest, ABulletFlyingStraightUpOrDownLooksAlongItsFlight) {
    // Looking straight up or down leaves the usual up vector parallel to the view direction, which
    // gives no unique rotation. The third velocity is only almost vertical, to cover the values
    // next to that case.
    for (glm::vec3 velocity : {glm::vec3(0, 30, 0), glm::vec3(0, -30, 0), glm::vec3(0, 30, 1e-4f)}) {
        Bullet& bullet = Fire({0, 100, 0}, velocity, Roll(1, 1));
        bullet.GetTransform().SetRotation(glm::identity<glm::quat>());
        Frames(2, kTick);
        const glm::quat rotation = bullet.GetTransform().Rotation();
        ASSERT_TRUE(Finite(rotation)) << velocity.y;
        // A dot product of 0.999 allows roughly 2.6 degrees between the two directions.
        EXPECT_GT(glm::dot(bullet.GetTransform().Forward(), glm::normalize(velocity)), 0.999f);
        bullet.Destroy();
    }
}

TEST_F(BulletTest, ABulletWhosePoolIsGoneIsDestroyed) {
    // The Ref is used because it reads as empty once the bullet is destroyed, where a plain
    // reference would dangle.
    platform::Ref<Bullet> bullet = &Fire({0, 0, 0}, {0, 0, 1}, Roll(1, 1));
    pool.reset();
    bullet->Destroy();
    Step(kTick);
    EXPECT_FALSE(bullet);
}

}  // namespace
