/*
 * Loads two box collider prototypes from JSON and checks that good fields arrive unchanged and
 * that a size with a zero in it is refused with an error when the object is made.
 */
#include <gtest/gtest.h>

#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/physics/PhysicsTestContext.h"
#include "support/TempContent.h"

namespace platform::test {
namespace {

TEST_F(PhysicsTest, ABoxColliderAuthoredInContentTakesItsFieldsAndRefusesABadSize) {
    testsupport::TempContent content;
    content.Write("Good.json", R"({"type": "Prototype", "root": {"name": "Good", "components": [
        {"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 3, 4], "isTrigger": true}]}})");
    content.Write("Flat.json", R"({"type": "Prototype", "root": {"name": "Flat", "components": [
        {"type": "BoxCollider", "size": [2, 0, 4]}]}})");
    const auto assets = AssetDatabase::Load(content.Root());
    ASSERT_TRUE(assets->Ok());
    LogCapture log;

    auto& good = assets->Get<Prototype>("Good")->Instantiate<BoxCollider>(engine);
    EXPECT_EQ(good.Size(), glm::vec3(2, 3, 4));
    EXPECT_EQ(good.Center(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(good.IsTrigger());
    // Checked before Flat is made, because both share this log.
    EXPECT_TRUE(log.errors.empty());

    auto& flat = assets->Get<Prototype>("Flat")->Instantiate<BoxCollider>(engine);
    // The whole size falls back to the default; the valid 2 and 4 are not kept either.
    EXPECT_EQ(flat.Size(), glm::vec3(1, 1, 1));
    EXPECT_TRUE(log.HasError("BoxCollider of 'Flat'"));
    // The world still has to step with both boxes in it.
    StepFixed(3);
}

}  // namespace
}  // namespace platform::test
