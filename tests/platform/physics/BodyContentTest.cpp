/*
 * Writes two prototypes as JSON, loads them, and checks how Rigidbody, SphereCollider and
 * CapsuleCollider take their authored fields. Shell has good values, which have to arrive
 * unchanged; Broken has impossible ones, which have to be refused with an error while the defaults
 * stay. The log is captured from after loading, so the errors it finds come from making the
 * objects and not from reading the files.
 */
#include <gtest/gtest.h>

#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/physics/PhysicsTestContext.h"
#include "support/TempContent.h"

namespace platform::test {
namespace {

TEST_F(PhysicsTest, BodiesAndRoundCollidersAuthoredInContentTakeTheirFieldsAndRefuseBadSizes) {
    testsupport::TempContent content;
    // The sizes, mass and direction differ from the defaults seen on Broken below, so a field that
    // was not read would show.
    content.Write("Shell.json", R"({"type": "Prototype", "root": {"name": "Shell", "components": [
        {"type": "Rigidbody", "mass": 2.5, "isKinematic": true, "useGravity": false,
         "collisionDetectionMode": "Continuous", "freezeRotation": true},
        {"type": "SphereCollider", "center": [0, 0, 1], "radius": 0.25, "isTrigger": true},
        {"type": "CapsuleCollider", "radius": 0.1, "height": 3, "direction": 2}]}})");
    content.Write("Broken.json", R"({"type": "Prototype", "root": {"name": "Broken", "components": [
        {"type": "Rigidbody", "mass": 0}, {"type": "SphereCollider", "radius": -1},
        {"type": "CapsuleCollider", "height": 0, "direction": 5}]}})");
    const auto assets = AssetDatabase::Load(content.Root());
    // Loading succeeds even with Broken in the folder, because its values are well-formed JSON and
    // are judged later. The message is built just on failure, when there is a first error to
    // print.
    ASSERT_TRUE(assets->Ok()) << assets->Errors().front().ToString();
    LogCapture log;

    SceneObject& shell = assets->Get<Prototype>("Shell")->Instantiate(engine);
    const auto& body = *shell.GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body.Mass(), 2.5f);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FALSE(body.UseGravity());
    EXPECT_EQ(body.DetectionMode(), CollisionDetectionMode::Continuous);
    EXPECT_TRUE(body.FreezeRotation());
    const auto& sphere = *shell.GetComponent<SphereCollider>();
    EXPECT_FLOAT_EQ(sphere.Radius(), 0.25f);
    EXPECT_EQ(sphere.Center(), glm::vec3(0, 0, 1));
    EXPECT_TRUE(sphere.IsTrigger());
    const auto& capsule = *shell.GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule.Radius(), 0.1f);
    EXPECT_FLOAT_EQ(capsule.Height(), 3.0f);
    EXPECT_EQ(capsule.Direction(), CapsuleCollider::Z);
    // Has to come before Broken is made, since both objects report to the same log.
    EXPECT_TRUE(log.errors.empty());

    SceneObject& broken = assets->Get<Prototype>("Broken")->Instantiate(engine);
    // A refused field leaves its default: mass 1, radius 0.5, height 2 and direction Y.
    EXPECT_FLOAT_EQ(broken.GetComponent<Rigidbody>()->Mass(), 1.0f);
    EXPECT_FLOAT_EQ(broken.GetComponent<SphereCollider>()->Radius(), 0.5f);
    EXPECT_FLOAT_EQ(broken.GetComponent<CapsuleCollider>()->Height(), 2.0f);
    EXPECT_EQ(broken.GetComponent<CapsuleCollider>()->Direction(), CapsuleCollider::Y);
    EXPECT_TRUE(log.HasError("Rigidbody of 'Broken'"));
    EXPECT_TRUE(log.HasError("SphereCollider of 'Broken'"));
    EXPECT_TRUE(log.HasError("CapsuleCollider of 'Broken'"));
    // Runs the world with both objects in it, to show that the refused values did not upset the
    // simulation.
    StepFixed(3);
}

}  // namespace
}  // namespace platform::test
