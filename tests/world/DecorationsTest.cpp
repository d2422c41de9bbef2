#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "world/Movement.h"
#include "world/Roll_Tank_Tracks.h"
#include "world/Roll_Wheels.h"

namespace {

constexpr float kPi = 3.1415927f;

class DecorationsTest : public testsupport::EngineFixture {
protected:
    static void ExpectForward(const platform::SceneObject& object, glm::vec3 forward) {
        EXPECT_NEAR(glm::distance(object.GetTransform().Forward(), forward), 0.0f, 1e-4f)
            << object.GetTransform().Forward().x << ", " << object.GetTransform().Forward().y << ", "
            << object.GetTransform().Forward().z;
    }
};

TEST_F(DecorationsTest, AWheelTurnsWithTheDistanceItsCarriageTravels) {
    auto& carriage = Make("Carriage");
    carriage.GetTransform().SetPosition({0, 0, kPi});
    auto& wheel = Make("Wheel", &carriage);
    auto& roll = wheel.AddComponent<railguard::Roll_Wheels>();
    roll.wheelDiameter = 2.0f;  // a circumference of 2 pi

    Step();
    EXPECT_FLOAT_EQ(roll.WheelLength(), 2.0f * kPi);
    ExpectForward(wheel, {0, 0, -1});  // half a turn: its first frame measures from the origin

    for (int frame = 0; frame < 2; ++frame) {  // a quarter turn per quarter circumference
        carriage.GetTransform().Translate({0, 0, kPi / 2.0f});
        Step();
    }
    ExpectForward(wheel, {0, 0, 1});
    Frames(3);
    ExpectForward(wheel, {0, 0, 1});  // standing still, the wheel does not turn

    auto& broken = Make("Broken", &carriage).AddComponent<railguard::Roll_Wheels>();
    broken.wheelDiameter = 0.0f;
    carriage.GetTransform().Translate({0, 0, 1});
    Frames(2);
    const glm::vec3 forward = broken.GetTransform().Forward();
    EXPECT_TRUE(std::isfinite(forward.x) && std::isfinite(forward.y) && std::isfinite(forward.z))
        << "a wheel of no size stays put rather than turning to NaN";
}

TEST_F(DecorationsTest, ATrackScrollsItsTexturesWithDistanceWrappingAtTen) {
    auto& track = Make("Track");
    auto& renderer = track.AddComponent<platform::MeshRenderer>();
    auto& scroll = track.AddComponent<railguard::Roll_Tank_Tracks>();
    EXPECT_FLOAT_EQ(scroll.scrollSpeed, 18.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(scroll.Offset(), 0.0f);
    // 1 unit a frame at 18 x 0.1 s: 1.8 of offset a frame.
    float expected = 0.0f;
    for (int frame = 0; frame < 6; ++frame) {
        track.GetTransform().Translate({0, 0, 1});
        Step(0.1f);
        expected = std::fmod(expected + 1.8f, 10.0f);
        EXPECT_NEAR(scroll.Offset(), expected, 1e-4f) << "frame " << frame;
    }
    EXPECT_LT(scroll.Offset(), 1.0f) << "wrapped past 10";
    EXPECT_EQ(renderer.GetMaterial().GetTextureOffset("_MainTex"), glm::vec2(0, scroll.Offset()));
    EXPECT_EQ(renderer.GetMaterial().GetTextureOffset("_BumpMap"), glm::vec2(0, scroll.Offset()));

    // Far from the origin on its first frame: one large jump.
    auto& far = Make("FarTrack");
    far.GetTransform().SetPosition({0, 0, 2});
    auto& farScroll = far.AddComponent<railguard::Roll_Tank_Tracks>();
    Step(0.1f);
    EXPECT_NEAR(farScroll.Offset(), 3.6f, 1e-4f);
    // A track that lost its renderer (or never had one, as here) scrolls on without drawing.
    engine().DestroyImmediate(renderer);
    track.GetTransform().Translate({0, 0, 1});
    Step(0.1f);
    EXPECT_GT(scroll.Offset(), 0.0f);
}

TEST_F(DecorationsTest, MovementGoesAlongItsOwnAxes) {
    auto& cloud = Make("Cloud");
    cloud.GetTransform().SetLocalEulerAngles({0, 90, 0});  // its forward is world +x
    auto& movement = cloud.AddComponent<railguard::Movement>();
    movement.direction = {0, 0, 1};
    movement.speed = 2.0f;
    Frames(5, 0.1f);
    EXPECT_NEAR(glm::distance(cloud.GetTransform().Position(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
}

}  // namespace
