/*
 * Runs a real fight from the shipped content and checks how far the player's camera slides under
 * simulated mouse drags. Setup has to go in order: content, scene, Init, Run, then a wait until
 * the camera is active. Drag queues mouse events and steps frames so that the engine consumes
 * them, and ViewZ reads back the follow offset's z, which runs from about 0 at the front to minus
 * the train's length at the rear.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include <glm/vec2.hpp>

#include "assembly/Train.h"
#include "assembly/TrainConstructor.h"
#include "battle/Battle.h"
#include "data/Team.h"
#include "data/TrainData.h"
#include "data/TrainPresets.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/SceneManager.h"
#include "platform/input/InputState.h"
#include "support/EngineFixture.h"
#include "world/TrainCamera.h"

namespace {

// The shipped battle scene with a real fight going on, dragged with the mouse the way the
// window's events drive it: the view must slide along the player's train, glide on after
// the button is let go, and stop at both ends of the train.
class BattleCameraDragTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        assets_ = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
        auto& scenes = engine().Global<platform::SceneManager>();
        scenes.SetContent(*assets_);
        const auto load = scenes.LoadSceneAsync(kBattleScene);
        // Zero-length steps let the load proceed without game time passing. The cap of 600 frames
        // turns a load that never finishes into a failed assertion instead of a hang.
        for (int frame = 0; frame < 600 && !load->IsDone(); ++frame) {
            Step(0.0f);
        }
        ASSERT_TRUE(load->IsDone() && !load->Failed());
        battle_ = scenes.FindObjectOfType<railguard::Battle>();
        auto* constructor = scenes.FindObjectOfType<railguard::TrainConstructor>();
        const auto* presets = assets_->Get<railguard::TrainPresets>("data/TrainPresets");
        ASSERT_TRUE(battle_ && constructor && presets);
        ASSERT_GE(presets->Trains().size(), 1u);
        std::deque<std::shared_ptr<railguard::TrainData>> enemies{
            constructor->GetTrainData(railguard::Team(2), *presets->Trains()[0])};
        ASSERT_TRUE(battle_->Init(*constructor,
                                  constructor->GetTrainData(railguard::Team(1), *presets->Trains()[0]),
                                  std::move(enemies)));
        battle_->Run();
        camera_ = battle_->trainCamera.Get();
        ASSERT_TRUE(camera_);
        // The camera is not active as soon as Run returns, so frames are stepped until it is,
        // again with a cap.
        for (int frame = 0; frame < 600 && !camera_->GetSceneObject().ActiveInHierarchy(); ++frame) {
            Step();
        }
        ASSERT_TRUE(camera_->GetSceneObject().ActiveInHierarchy()) << "the preparation shows the view";
        Step();
    }

    float ViewZ() const { return camera_->FollowOffset().z; }
    // Holds the left button down at x and moves it by `step` pixels a frame for `frames` frames.
    void Drag(float x, float step, int frames) {
        // The pointer is placed before the press, so the jump to the starting x is not part of the
        // drag.
        input_.QueueMouseMove({x, 300.0f});
        input_.QueueMouseButton(0, true);
        Step();
        for (int frame = 0; frame < frames; ++frame) {
            x += step;
            input_.QueueMouseMove({x, 300.0f});
            Step();
        }
        // The release gets a frame of its own, after the last movement has been consumed.
        input_.QueueMouseButton(0, false);
        Step();
    }

    static constexpr int kBattleScene = 2;
    std::unique_ptr<platform::AssetDatabase> assets_;
    platform::InputState& input_ = engine().Global<platform::InputState>();
    railguard::Battle* battle_ = nullptr;
    railguard::TrainCamera* camera_ = nullptr;
};

TEST_F(BattleCameraDragTest, ADragSlidesTheViewAlongTheTrainGlidesOnAndStopsAtItsEnds) {
    const float front = ViewZ();
    EXPECT_NEAR(front, 0.0f, 1e-3f) << "the view starts level with the front";
    const float length = battle_->PlayerTrain()->Length();
    ASSERT_GT(length, 0.0f);

    // Ten frames of 8 pixels make a short drag of 80 pixels, meant to leave room for the glide.
    Drag(400.0f, 8.0f, 10);
    const float released = ViewZ();
    EXPECT_LT(released, front) << "a drag to the right slides the view toward the rear";
    Frames(5);
    const float glided = ViewZ();
    EXPECT_LT(glided, released) << "the view glides on after the button is let go";
    Frames(300);
    const float rest = ViewZ();
    Frames(10);
    EXPECT_NEAR(ViewZ(), rest, 1e-3f) << "and comes to rest";
    // Coming to rest short of the rear shows that the glide died out by itself and was not cut off
    // by the end stop.
    EXPECT_GT(rest, -length);

    // 15 frames of 60 pixels make 900, over ten times the first drag, so the end stop has to hold
    // the view.
    Drag(100.0f, 60.0f, 15);
    Frames(300);
    EXPECT_NEAR(ViewZ(), -length, 1e-3f) << "no further than the train's rear";
    Drag(1200.0f, -60.0f, 15);
    Frames(300);
    EXPECT_NEAR(ViewZ(), front, 1e-3f) << "no further than its front";
}

}  // namespace
