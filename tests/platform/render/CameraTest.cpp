/*
 * Checks how the main camera is chosen and how a camera maps between world, screen and view angle.
 * Cameras are made in the fixture's engine, and the screen size is written straight into the
 * engine-wide ScreenState, which the projection to and from pixels relies on. Projection and ray
 * casting are tested against each other as well as against fixed pixels, so an error in one
 * direction cannot hide behind the other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/EngineFixture.h"

namespace {

using platform::Camera;

class CameraTest : public testsupport::EngineFixture {
protected:
    Camera& MakeCamera(const std::string& name, glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f)) {
        auto& object = Make(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstSwitchedOn) {
    EXPECT_EQ(Camera::Main(engine()), nullptr);
    Camera& first = MakeCamera("First", {});
    Camera& tagged = MakeCamera("Tagged", {});
    // With no tag set, the camera made first wins. The tag then takes precedence, but just while
    // its camera is enabled.
    EXPECT_EQ(Camera::Main(engine()), &first);
    tagged.GetSceneObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(engine()), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine()), &first);
    first.GetSceneObject().SetActive(false);
    // One camera is disabled and the other sits on an inactive object; both count as switched off,
    // and the answer is null rather than an unusable camera.
    EXPECT_EQ(Camera::Main(engine()), nullptr);
}

TEST_F(CameraTest, ScreenPointsAndRaysAgreeAndKeepRightOnTheRight) {
    auto& screen = engine().Global<platform::ScreenState>();
    screen.width = 1600;
    screen.height = 400;  // a wide window must not squash the picture
    // The camera is moved, tilted and turned, so a wrong sign or rotation order would show in the
    // results.
    Camera& camera = MakeCamera("Eye", {0, 2, -10}, {10, 20, 0});

    const glm::vec3 centre =
        camera.WorldToScreenPoint(camera.GetTransform().Position() + camera.GetTransform().Forward() * 5.0f);
    // A point straight ahead lands in the middle of the screen, 1600 / 2 and 400 / 2. Its z is the
    // distance along the view in world units, not a depth squeezed into a fixed range.
    EXPECT_NEAR(centre.x, 800.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 200.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 5.0f, 1e-3f);

    const glm::vec3 right =
        camera.WorldToScreenPoint(camera.GetTransform().Position() + camera.GetTransform().Forward() * 5.0f +
                                  camera.GetTransform().Right());
    const glm::vec3 up =
        camera.WorldToScreenPoint(camera.GetTransform().Position() + camera.GetTransform().Forward() * 5.0f +
                                  camera.GetTransform().Up());
    EXPECT_GT(right.x, centre.x) << "the camera's right shows on the screen's right";
    EXPECT_GT(up.y, centre.y) << "screen y runs up";
    // The window is four times as wide as it is high, so equal offsets in pixels show that the
    // aspect ratio is taken into account.
    EXPECT_NEAR(right.x - centre.x, up.y - centre.y, 1e-2f) << "a unit reads the same across and up";

    // Two opposite corners and an off-centre pixel make the round trip: out along the ray by 20
    // units and back to the same pixel.
    for (glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(1600, 400), glm::vec2(123, 321)}) {
        const platform::Ray ray = camera.ScreenPointToRay(pixel);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        const glm::vec3 back = camera.WorldToScreenPoint(ray.GetPoint(20.0f));
        EXPECT_NEAR(back.x, pixel.x, 0.05f);
        EXPECT_NEAR(back.y, pixel.y, 0.05f);
    }
}

TEST_F(CameraTest, AnEmptyScreenGivesUsableMatricesAndRays) {
    auto& screen = engine().Global<platform::ScreenState>();
    screen.width = 0;
    screen.height = 0;
    Camera& camera = MakeCamera("Eye", {});
    // Zero width over zero height would be NaN and spread through the matrix. The checks ask only
    // that no NaN comes out, not for particular values.
    const platform::Ray ray = camera.ScreenPointToRay({0, 0});
    EXPECT_FALSE(glm::any(glm::isnan(ray.direction)));
    EXPECT_FALSE(glm::any(glm::isnan(camera.WorldToScreenPoint({0, 0, 5}))));
}

// The horizontal angle a projection shows, in degrees.
float HorizontalDegrees(const glm::mat4& projection) {
    // In a symmetric perspective matrix the first element is 1 / tan(half the horizontal angle),
    // so this inverts it.
    return glm::degrees(2.0f * std::atan(1.0f / projection[0][0]));
}

TEST_F(CameraTest, NarrowScreensWidenTheViewToTheHorizontalFloor) {
    Camera& camera = MakeCamera("Cam", {});
    camera.fieldOfView = 50.0f;
    // Both readings are taken before the floor is set. With 50 degrees from top to bottom, 16:9
    // shows 2 * atan(tan(25) * 1.778), about 79.3 degrees across, within a degree of the floor of
    // 80. The tall screen shows about 24.3 and has to be widened.
    const float wide = HorizontalDegrees(camera.ProjectionMatrix(16.0f / 9.0f));
    const float tall = HorizontalDegrees(camera.ProjectionMatrix(1080.0f / 2340.0f));
    camera.minHorizontalFieldOfView = 80.0f;
    EXPECT_NEAR(HorizontalDegrees(camera.ProjectionMatrix(16.0f / 9.0f)), wide, 1.0f);  // already wide enough
    EXPECT_LT(tall, 30.0f);
    EXPECT_NEAR(HorizontalDegrees(camera.ProjectionMatrix(1080.0f / 2340.0f)), 80.0f, 0.1f);
}

}  // namespace
