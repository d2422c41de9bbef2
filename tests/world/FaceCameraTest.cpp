/*
 * Checks that a label with FaceCamera takes on the main camera's orientation every frame, whatever
 * its parent does, and that its scale can shrink with the camera's distance. Each test moves the
 * camera, steps a frame and reads the label's transform.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"
#include "world/FaceCamera.h"

namespace {

class FaceCameraTest : public testsupport::EngineFixture {};

TEST_F(FaceCameraTest, ALabelOnATurnedCarriageStaysSquareToTheMainCamera) {
    auto& side = Make("Side camera");  // not the main one: it must not be faced
    side.AddComponent<platform::Camera>();
    side.GetTransform().LookAt({1, 0, 0});
    auto& view = Make("Main Camera");
    view.SetTag("MainCamera");
    view.AddComponent<platform::Camera>();
    view.GetTransform().SetPosition({-26, 13, -14});
    view.GetTransform().LookAt({0, 0, 0});

    auto& carriage = Make("Carriage");
    carriage.GetTransform().SetRotation(glm::angleAxis(glm::radians(70.0f), glm::vec3(0, 1, 0)));
    auto& label = Make("HP", &carriage);
    label.AddComponent<railguard::FaceCamera>();

    // The first pass checks the initial pose; both the carriage and the camera then move, so the
    // second pass fails if the label was turned only once.
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        const platform::Transform& t = label.GetTransform();
        // The label copies the camera's own directions instead of pointing at its position, so it
        // stays parallel to the view plane even off-centre.
        EXPECT_NEAR(glm::distance(t.Forward(), view.GetTransform().Forward()), 0.0f, 1e-4f) << frame;
        EXPECT_NEAR(glm::distance(t.Up(), view.GetTransform().Up()), 0.0f, 1e-4f) << frame;
        // The carriage turns on; the label does not turn with it.
        carriage.GetTransform().SetRotation(glm::angleAxis(glm::radians(-40.0f), glm::vec3(0, 1, 0)));
        view.GetTransform().SetPosition({-20, 15, 10});
        view.GetTransform().LookAt({0, 0, 0});
    }
}

TEST_F(FaceCameraTest, WithANearDistanceALabelShrinksAsTheCameraComesNearerAndNeverBelowItsSmallest) {
    auto& view = Make("Main Camera");
    view.SetTag("MainCamera");
    view.AddComponent<platform::Camera>();
    auto& label = Make("HP");
    label.GetTransform().SetLocalScale({2, 2, 2});
    auto& face = label.AddComponent<railguard::FaceCamera>();
    face.nearDistance = 20.0f;
    face.smallestScale = 0.25f;

    struct Case {
        float distance;
        float scale;
    };
    // Below 20 the scale is 2 x distance / 20, so 10 gives 1. At 2 that would be 0.2, but the
    // floor of 0.25 x 2 holds it at 0.5. Going back to 30 last shows that the authored scale is
    // remembered and the shrinking does not build up.
    for (const Case c : {Case{40, 2.0f}, Case{20, 2.0f}, Case{10, 1.0f}, Case{2, 0.5f}, Case{30, 2.0f}}) {
        SCOPED_TRACE(c.distance);
        view.GetTransform().SetPosition({0, 0, -c.distance});
        Step();
        EXPECT_NEAR(label.GetTransform().LocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(label.GetTransform().LocalScale().y, c.scale, 1e-4f);
    }
}

}  // namespace
