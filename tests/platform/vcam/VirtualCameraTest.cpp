/*
 * Steps an engine with a camera, a train and a rig that follows the train, and checks where the
 * camera ends up. The rig writes to the camera's transform during Step, so each test changes the
 * rig or the train, steps, and only then reads positions. With the train at (10, 0, 0) and the
 * offset (0, 5, -10), the undamped place is (10, 5, -10), which the tests share as their starting
 * point.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/vcam/VirtualCamera.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class VirtualCameraTest : public testsupport::EngineFixture {
protected:
    VirtualCameraTest() {
        camera.AddComponent<Camera>();
        train.GetTransform().SetPosition({10, 0, 0});
        rig.Follow(&train.GetTransform());
        rig.SetFollowOffset({0, 5, -10});
    }

    SceneObject& camera = Make("Main Camera");
    SceneObject& train = Make("Train");
    SceneObject& rigObject = Make("Rig");
    VirtualCamera& rig = rigObject.AddComponent<VirtualCamera>();
};

TEST_F(VirtualCameraTest, JumpsIntoPlaceThenEasesAfterAMovingTargetWithDamping) {
    rig.followDamping = 1.0f;
    Step();
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(10, 5, -10)) << "the first frame is not damped";
    train.GetTransform().SetPosition({20, 0, 0});
    Step(0.1f);
    const float x = camera.GetTransform().Position().x;
    EXPECT_GT(x, 10.0f);
    // If damping leaves 1% of the gap after one second, a tenth of a second leaves 0.01^0.1, about
    // 0.63, of the gap of 10. That puts x near 13.7.
    EXPECT_LT(x, 15.0f) << "a tenth of the damping time closes well under half the gap";
    Frames(10, 0.1f);
    EXPECT_NEAR(camera.GetTransform().Position().x, 20.0f, 0.1f + 1e-3f) << "damping time closes 99%";
}

TEST_F(VirtualCameraTest, LooksAtItsTargetPlusTheOffsetAndReadsOffsetsInTheChosenAxes) {
    auto& look = Make("LookPoint");
    look.GetTransform().SetPosition({10, 0, 20});
    rig.LookAt(&look.GetTransform());
    rig.SetLookAtOffset({-10, 0, 0});
    Step();
    // The look point (10, 0, 20) moved by (-10, 0, 0) is (0, 0, 20). Two unit vectors have a dot
    // product of 1 only when they point the same way.
    const glm::vec3 expected = glm::normalize(glm::vec3(0, 0, 20) - glm::vec3(10, 5, -10));
    EXPECT_NEAR(glm::dot(camera.GetTransform().Forward(), expected), 1.0f, 1e-5f);

    train.GetTransform().SetEulerAngles({0, 90, 0});  // the train turns to face +x
    rig.binding = FollowBinding::TargetLocal;
    Step();
    EXPECT_NEAR(glm::distance(camera.GetTransform().Position(), glm::vec3(0, 5, 0)), 0.0f, 1e-4f)
        << "10 behind a train that faces +x is at x = 0";
}

TEST_F(VirtualCameraTest, SwitchingTheRigOffStopsItAndOnAgainSnaps) {
    rig.followDamping = 5.0f;
    Step();
    rigObject.SetActive(false);
    train.GetTransform().SetPosition({100, 0, 0});
    Frames(5);
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(10, 5, -10));
    rigObject.SetActive(true);
    Step();
    // With a damping time of 5 one short step would cover little of the 90 units, so arriving at
    // once shows that switching on starts afresh.
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(100, 5, -10));
}

TEST_F(VirtualCameraTest, DrivesTheCameraItIsGivenAndSurvivesLostTargets) {
    auto& other = Make("Other");
    rig.driven = &other.GetTransform();
    Step();
    EXPECT_EQ(other.GetTransform().Position(), glm::vec3(10, 5, -10));
    // An explicit target replaces the scene's camera, which must stay untouched at the origin.
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(0, 0, 0));
    engine().Destroy(train);
    Step();
    Step();
    // The destroyed train must read as null, not as a dangling pointer.
    EXPECT_EQ(rig.FollowTarget(), nullptr);
    EXPECT_EQ(other.GetTransform().Position(), glm::vec3(10, 5, -10)) << "stays where it was";
}

}  // namespace
