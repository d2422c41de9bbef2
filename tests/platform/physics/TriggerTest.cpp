/*
 * Checks that trigger colliders report an entry once to both sides and never hold a body back. A
 * trigger is set up, something is moved into it by physics or by its transform, and the recorders
 * are then read. Their trigger lists must have one entry per overlap, however many steps the
 * overlap lasts. Switching a trigger off ends the overlap, so the same two objects can enter
 * again.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestContext.h"

namespace platform::test {
namespace {

using Trigger = PhysicsTest;

// The box has no body of its own, but keeps the recorder that StaticBox adds, so the volume's side
// of an entry can be checked too.
SceneObject& TriggerBox(PhysicsTestContext& t, const std::string& name, glm::vec3 position, glm::vec3 size) {
    SceneObject& o = t.StaticBox(name, position, size);
    o.GetComponent<BoxCollider>()->SetTrigger(true);
    return o;
}

TEST_F(Trigger, EntryHeardOnceByBothSidesAndDoesNotStopTheBody) {
    SceneObject& volume = TriggerBox(*this, "Volume", {0, 0, 0}, {4, 1, 4});
    SceneObject& ball = Ball("Ball", {0, 3, 0}, 0.25f);

    StepFixed(50);  // falls through the volume and below it

    ASSERT_EQ(Recorder(volume).triggers.size(), 1u);
    ASSERT_EQ(Recorder(ball).triggers.size(), 1u);
    EXPECT_EQ(Recorder(volume).triggers[0].other, ball.GetComponent<Collider>());
    EXPECT_EQ(Recorder(ball).triggers[0].other, volume.GetComponent<Collider>());
    EXPECT_TRUE(Recorder(volume).contacts.empty());
    EXPECT_TRUE(Recorder(ball).contacts.empty());
    // Fifty steps of free fall cover about 5.003, from y = 3 to -2.003. The limit leaves hardly
    // any room, so even slight braking by the volume, or one step fewer, would fail it.
    EXPECT_LT(Position(ball).y, -2.0f);
}

TEST_F(Trigger, MovingTriggerWithoutBodyMeetsStaticColliders) {
    // A loader volume riding a train passes scenery tiles that never move.
    SceneObject& loader = TriggerBox(*this, "Loader", {0, 0, 0}, {1, 1, 1});
    SceneObject& tileA = StaticBox("TileA", {0, 0, 5}, {2, 1, 1});
    StaticBox("TileB", {0, 0, 10}, {2, 1, 1});

    // Sixty moves of 0.25 carry the loader 15 units, past both tiles. It overlaps a tile for
    // several steps in a row, yet each tile may add just one entry, in the order they are passed.
    for (int i = 0; i < 60; ++i) {
        loader.GetTransform().Translate({0, 0, 0.25f});
        StepFixed();
    }

    ASSERT_EQ(Recorder(loader).triggers.size(), 2u);
    EXPECT_EQ(Recorder(loader).triggers[0].other, tileA.GetComponent<Collider>());
    EXPECT_EQ(Recorder(tileA).triggers.size(), 1u);
}

TEST_F(Trigger, TriggerOnABodyEntersWithTheBody) {
    SceneObject& target = StaticBox("Target", {0, 0, 5}, {2, 2, 0.5f});
    SceneObject& probe = Object("Probe", {0, 0, 0});
    probe.AddComponent<SphereCollider>().SetTrigger(true);
    Rigidbody& body = probe.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 5});
    probe.AddComponent<ContactRecorder>();

    // At 5 units per second, 60 steps take the probe to z = 6, beyond the target's back face at
    // 5.25. The target is solid; it is the probe's own collider that is the trigger.
    StepFixed(60);

    EXPECT_EQ(Recorder(probe).triggers.size(), 1u);
    EXPECT_EQ(Recorder(target).triggers.size(), 1u);
    EXPECT_GT(Position(probe).z, 5.5f);  // a trigger does not stop its body
}

TEST_F(Trigger, SwitchingTheTriggerOffAndOnEntersAgain) {
    SceneObject& volume = TriggerBox(*this, "Volume", {0, 0, 0}, {4, 4, 4});
    SceneObject& ball = Ball("Ball", {0, 0, 0}, 0.25f, false);
    StepFixed(5);
    ASSERT_EQ(Recorder(ball).triggers.size(), 1u);

    // The ball never leaves the volume's space. The overlap must be forgotten while the volume is
    // off, or switching it on again would count as the old one going on.
    volume.SetActive(false);
    StepFixed(5);
    EXPECT_EQ(Recorder(ball).triggers.size(), 1u);
    volume.SetActive(true);
    StepFixed(5);
    EXPECT_EQ(Recorder(ball).triggers.size(), 2u);
}

}  // namespace
}  // namespace platform::test
