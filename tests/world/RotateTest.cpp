#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "support/EngineFixture.h"
#include "world/Rotate.h"

namespace {

class RotateTest : public testsupport::EngineFixture {};

TEST_F(RotateTest, SpinsAboutItsOwnAxisOnlyWhileActive) {
    auto& object = Make("Dish");
    // Pitched 90 degrees: forward points down (world -y), the own y axis along world +z.
    object.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& rotate = object.AddComponent<railguard::Rotate>();
    rotate.axis = {0, 1, 0};
    rotate.speed = 90.0f;

    Frames(4, 0.25f);
    EXPECT_NEAR(glm::distance(object.GetTransform().Forward(), glm::vec3(0, -1, 0)), 0.0f, 1e-5f)
        << "inactive: no turn, whatever the speed";

    rotate.isActive = true;
    Frames(4, 0.25f);  // 1 s at 90 degrees per second about the own y axis (world +z)
    EXPECT_NEAR(glm::distance(object.GetTransform().Forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
}

}  // namespace
