/*
 * Tests the camera that slides along a train and the drag input meant to push it. The mover turns
 * a velocity, DeltaX, into a place between 0 and 1, maps that onto the range given to Init and
 * raises OnChangePosition; the camera, subscribed while enabled, writes the result negated into
 * the follow offset's z. The drag tests are separate: they queue mouse or touch events, step
 * frames and compare the deltas that OnDragging reported.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/core/Transform.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"
#include "platform/vcam/VirtualCamera.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"
#include "world/Drag.h"
#include "world/TrainCamera.h"
#include "world/TrainCameraMover.h"

using railguard::TrainCamera;
using railguard::TrainCameraMover;

namespace {

class TrainCameraTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        Make("Main").AddComponent<platform::Camera>();
        rig = &Make("Rig");
        vcam = &rig->AddComponent<platform::VirtualCamera>();
        // x and y must survive the mover's updates, and z = 3 lies outside the mover's results of
        // 0 to -20, so a test can tell whether the mover has written yet.
        vcam->SetFollowOffset({-12.0f, 6.0f, 3.0f});
        mover = &rig->AddComponent<TrainCameraMover>();
        mover->speed = 0.5f;
        mover->inertiaDamping = 2.0f;
        camera = &rig->AddComponent<TrainCamera>();
        train = &Make("Train");
        camera->Follow(&train->GetTransform());
        camera->LookAt(&train->GetTransform());
        mover->Init(0.0f, 20.0f);
    }

    platform::SceneObject* rig = nullptr;
    platform::VirtualCamera* vcam = nullptr;
    TrainCameraMover* mover = nullptr;
    TrainCamera* camera = nullptr;
    platform::SceneObject* train = nullptr;
};

TEST_F(TrainCameraTest, AFlingGlidesOnSlowsDownAndStopsAtTheEnds) {
    camera->SetActive(true);
    mover->SetDeltaX(10.0f);
    // Each frame of 0.1 s: the place moves by DeltaX x 0.05 and DeltaX loses a fifth.
    const float expected[] = {0.5f, 0.9f, 1.0f, 1.0f};
    // Speed 0.5 x 0.1 s gives the 0.05, and damping 2 x 0.1 s the fifth. DeltaX runs 10, 8, 6.4,
    // so the place goes 0.5, 0.9 and then 1.22, which is clamped to 1.
    for (float value : expected) {
        Step(0.1f);
        EXPECT_NEAR(mover->currentValue01, value, 1e-5f);
        EXPECT_NEAR(camera->FollowOffset().z, -20.0f * value, 1e-4f);
    }
    // Reaching the end clamps the place but leaves the velocity alone: it only decays, to 4.096
    // after four frames.
    EXPECT_NEAR(mover->DeltaX(), 10.0f * 0.8f * 0.8f * 0.8f * 0.8f, 1e-4f) << "still pushing against the end";
    EXPECT_FLOAT_EQ(camera->FollowOffset().x, -12.0f) << "only z is the mover's";
    EXPECT_FLOAT_EQ(camera->FollowOffset().y, 6.0f);

    // Back toward the front of the train, past the start.
    mover->SetDeltaX(-30.0f);
    // The first frame alone moves the place by -30 x 0.05 = -1.5, from 1 to below 0, where it is
    // clamped.
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(mover->currentValue01, 0.0f);
    EXPECT_FLOAT_EQ(camera->FollowOffset().z, -0.0f);

    // A damping beyond one frame's worth flips the velocity: the factor is not clamped.
    mover->inertiaDamping = 15.0f;
    // The factor is 1 - 15 x 0.1 = -0.5, which turns 10 into -5.
    mover->SetDeltaX(10.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(mover->DeltaX(), -5.0f);
}

TEST_F(TrainCameraTest, TheRigStartsOffAndADragWaitsForIt) {
    EXPECT_FALSE(rig->ActiveSelf()) << "the battle switches the rig on";
    mover->SetDeltaX(10.0f);
    // With the rig inactive the mover does not update, so neither the place nor the velocity
    // changes and z keeps its authored 3.
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(mover->currentValue01, 0.0f);
    EXPECT_FLOAT_EQ(camera->FollowOffset().z, 3.0f);
    camera->SetActive(true);
    Step(0.1f);
    EXPECT_NEAR(mover->currentValue01, 0.5f, 1e-5f) << "the stored drag applies from activation";
    // The subscription follows the enabled state. A count of 1 after switching back on shows that
    // it was neither lost nor doubled.
    EXPECT_EQ(mover->OnChangePosition.SubscriberCount(), 1u);
    camera->SetEnabled(false);
    EXPECT_EQ(mover->OnChangePosition.SubscriberCount(), 0u);
    camera->SetEnabled(true);
    EXPECT_EQ(mover->OnChangePosition.SubscriberCount(), 1u);
}

TEST_F(TrainCameraTest, LosingItsTrainOrItsMoverLeavesTheCameraWhereItIs) {
    camera->SetActive(true);
    train->GetTransform().SetPosition({0, 0, 50});
    Frames(3, 0.1f);
    engine().Destroy(*train);
    // Destroy takes effect while stepping. After that both targets must read as null and not
    // dangle.
    Frames(3, 0.1f);
    EXPECT_EQ(vcam->FollowTarget(), nullptr);
    EXPECT_EQ(vcam->LookAtTarget(), nullptr);
    camera->Follow(nullptr);

    // The mover goes at once, while the camera is still subscribed to it. Switching the rig off
    // and on then makes the camera detach and attach with no mover to find.
    engine().DestroyImmediate(*mover);
    Frames(2, 0.1f);
    camera->SetActive(false);
    camera->SetActive(true);
    EXPECT_EQ(camera->CameraMover(), nullptr);
}

TEST(TrainCameraContentTest, TheRigIsAuthoredAndStartsSwitchedOff) {
    testsupport::TempContent content;
    // TrainCamera is listed ahead of the two components it looks up, so the lookup cannot depend
    // on their order.
    content.Write("prototypes/Rig.json", R"({"type": "Prototype", "root": {"name": "Rig", "components": [
        {"type": "TrainCamera"}, {"type": "VirtualCamera", "followOffset": [-9, 4, 0]},
        {"type": "TrainCameraMover", "speed": 0.02, "inertiaDamping": 3, "currentValue01": 0.5}]}})");
    auto assets = platform::AssetDatabase::Load(content.Root());
    ASSERT_TRUE(assets->Ok()) << assets->Errors().front().ToString();
    platform::Engine engine(1u);
    auto& camera = assets->Get<platform::Prototype>("prototypes/Rig")->Instantiate<TrainCamera>(engine);
    EXPECT_FALSE(camera.GetSceneObject().ActiveSelf());
    ASSERT_NE(camera.CameraMover(), nullptr) << "found on its object whatever the order";
    ASSERT_NE(camera.VirtualCamera(), nullptr);
    EXPECT_FLOAT_EQ(camera.CameraMover()->speed, 0.02f);
    EXPECT_FLOAT_EQ(camera.CameraMover()->inertiaDamping, 3.0f);
    camera.CameraMover()->Init(0.0f, 40.0f);
    camera.SetActive(true);
    engine.Step(0.1f);
    // The authored place of 0.5 on a range of 0 to 40 gives 20, negated. No drag is needed for it
    // to be applied.
    EXPECT_FLOAT_EQ(camera.FollowOffset().z, -20.0f);
    EXPECT_FLOAT_EQ(camera.FollowOffset().x, -9.0f);
}

class DragTest : public testsupport::EngineFixture {
protected:
    // Picks touch input or a mouse acting as touch, and subscribes before the first step so that
    // no drag step goes unrecorded.
    railguard::Drag& MakeDrag(bool mobile) {
        input.SetMobile(mobile);
        input.SetMouseActsAsTouch(!mobile);
        auto& drag = Make("Controller").AddComponent<railguard::Drag>();
        drag.OnDragging.Subscribe([this](glm::vec2 d) { steps.push_back(d); });
        Step();
        return drag;
    }
    platform::InputState& input = engine().Global<platform::InputState>();
    std::vector<glm::vec2> steps;
};

TEST_F(DragTest, TheMouseDragsEveryFrameFromPressToRelease) {
    railguard::Drag& drag = MakeDrag(false);
    input.QueueMouseMove({100, 100});
    Step();
    EXPECT_TRUE(steps.empty());
    input.QueueMouseButton(0, true);
    Step();
    input.QueueMouseMove({130, 90});
    Step();
    Step();  // held still: a zero step
    // The move and the release fall in the same frame. The drag ends there, so this last -10 is
    // not reported and the list stops at three steps.
    input.QueueMouseMove({120, 90});
    input.QueueMouseButton(0, false);
    Step();
    Step();
    EXPECT_EQ(steps, (std::vector<glm::vec2>{{0, 0}, {30, -10}, {0, 0}}));
    EXPECT_FALSE(drag.IsDragging());
}

TEST_F(DragTest, OnlyTheFirstTouchDragsAndLettingGoOfEverythingEndsIt) {
    railguard::Drag& drag = MakeDrag(true);
    input.QueueTouch(1, platform::TouchPhase::Began, {10, 10});
    Step();
    input.QueueTouch(1, platform::TouchPhase::Moved, {25, 10});
    input.QueueTouch(2, platform::TouchPhase::Began, {500, 500});
    Step();
    // The second finger moves by 100 while the first stays still, so the drag reports a zero step.
    input.QueueTouch(2, platform::TouchPhase::Moved, {600, 600});
    Step();
    EXPECT_EQ(steps, (std::vector<glm::vec2>{{0, 0}, {15, 0}, {0, 0}}));
    input.QueueTouch(1, platform::TouchPhase::Ended, {25, 10});
    Step();
    EXPECT_FALSE(drag.IsDragging());

    steps.clear();
    input.QueueTouch(3, platform::TouchPhase::Began, {10, 10});
    Step();
    // This lets go of the touch without an Ended event for finger 3, and the drag must still end.
    input.QueueReleaseAll();
    Step();
    EXPECT_FALSE(drag.IsDragging());
    // Counted after the release frame, so a last step in that frame is allowed; only later frames
    // have to stay silent.
    const auto heard = steps.size();
    Frames(3);
    EXPECT_EQ(steps.size(), heard);
}

}  // namespace
