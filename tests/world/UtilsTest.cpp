/*
 * Pins down the angle, remapping and signed-angle helpers with fixed inputs, mostly at the edges
 * of their ranges.
 */
#include <gtest/gtest.h>

#include "world/Utils.h"

namespace {

using namespace railguard;

TEST(UtilsTest, AngleWrapping) {
    struct Case {
        float angle;
        float to180;
        float to360;
    };
    // Whole turns are dropped first, then anything above 180 loses one more for DegTo180: 540
    // leaves 180 and stays, while 181 becomes -179.
    const Case cases[] = {
        {540.0f, 180.0f, 180.0f},  {-190.0f, -190.0f, -190.0f},  // negative remainders stay negative
        {190.0f, -170.0f, 190.0f}, {-30.0f, -30.0f, -30.0f},
        {720.0f, 0.0f, 0.0f},      {181.0f, -179.0f, 181.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Utils::DegTo180(c.angle), c.to180) << c.angle;
        EXPECT_FLOAT_EQ(Utils::DegTo0To360(c.angle), c.to360) << c.angle;
    }
}

TEST(UtilsTest, RemapClampsToTheOutputAndHandlesAnEmptyInputRange) {
    EXPECT_FLOAT_EQ(Utils::Remap(0, 100, 0, 1, 25), 0.25f);
    EXPECT_FLOAT_EQ(Utils::Remap(0, 100, 0, 1, 150), 1.0f);
    EXPECT_FLOAT_EQ(Utils::Remap(0, 100, 0, 1, -5), 0.0f);
    EXPECT_FLOAT_EQ(Utils::Remap(0, 100, 1, 0, 25), 0.75f);  // a falling output range
    // An input range of zero width would mean dividing by zero, so the start of the output range
    // is returned.
    EXPECT_FLOAT_EQ(Utils::Remap(5, 5, 2, 9, 100), 2.0f);
}

TEST(UtilsTest, SignedAngleAboutAnAxis) {
    const glm::vec3 up(0, 1, 0);
    // The sign follows the cross product: z cross x points along +y, the axis, so the turn is
    // positive.
    EXPECT_NEAR(Utils::SignedAngle({0, 0, 1}, {1, 0, 0}, up), 90.0f, 1e-4f);
    EXPECT_NEAR(Utils::SignedAngle({1, 0, 0}, {0, 0, 1}, up), -90.0f, 1e-4f);
    // Only the parts across the axis count.
    EXPECT_NEAR(Utils::SignedAngle({0, 5, 1}, {1, -3, 0}, up), 90.0f, 1e-4f);
    EXPECT_NEAR(Utils::SignedAngle({0, 0, 1}, {0, 0, -1}, up), 180.0f, 1e-3f);  // opposite counts as positive
    // Nothing is left of the first vector across the axis, so there is no angle to measure and the
    // result is 0.
    EXPECT_FLOAT_EQ(Utils::SignedAngle({0, 2, 0}, {1, 0, 0}, up), 0.0f);        // along the axis
    EXPECT_FLOAT_EQ(Utils::SignedAngle({0, 0, 1}, {0, 0, 1}, up), 0.0f);
}

}  // namespace
