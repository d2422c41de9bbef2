#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/UIBar.h"

namespace {

class UIBarTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        auto& root = Make("Bar");
        bar = &root.AddComponent<railguard::UIBar>();
        front = &Make("Front", &root).AddComponent<platform::Image>();
        back = &Make("Back", &root).AddComponent<platform::Image>();
        bar->frontFill = front;
        bar->backFill = back;
        bar->durationFill = 1.0f;
        bar->delayFill = 0.5f;
        bar->Set(80.0f, 100.0f);
        Step(0.1f);
    }
    railguard::UIBar* bar = nullptr;
    platform::Image* front = nullptr;
    platform::Image* back = nullptr;
};

TEST_F(UIBarTest, AFallJumpsTheFrontAndTheBackTrailsAfterTheDelay) {
    bar->Change(40.0f, 100.0f);
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 40.0f);
    EXPECT_FLOAT_EQ(front->FillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.8f);
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.8f) << "still waiting out the delay";
    Frames(4, 0.1f);
    EXPECT_LT(back->FillAmount(), 0.8f);
    EXPECT_GT(back->FillAmount(), 0.4f);
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.4f);

    // Two quick falls: the front jumps both times and the back ends at the last.
    bar->Change(30.0f, 100.0f);
    Step(0.1f);
    bar->Change(10.0f, 100.0f);
    EXPECT_FLOAT_EQ(front->FillAmount(), 0.1f);
    Frames(20, 0.1f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.1f);
}

TEST_F(UIBarTest, ARiseOrNoChangeJumpsTheBackAndTheFrontFollows) {
    bar->Change(90.0f, 100.0f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.9f);
    EXPECT_FLOAT_EQ(front->FillAmount(), 0.8f);
    Frames(20, 0.1f);
    EXPECT_FLOAT_EQ(front->FillAmount(), 0.9f);

    // The same value takes the rising branch: the back jumps (here from a trail of its own).
    bar->Change(50.0f, 100.0f);
    Frames(7, 0.1f);  // the back is on its way down
    bar->Change(50.0f, 100.0f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.5f);
    Frames(20, 0.1f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(front->FillAmount(), 0.5f);
}

TEST_F(UIBarTest, SetStopsEveryTrailWhereItIs) {
    bar->Change(20.0f, 100.0f);
    Frames(7, 0.1f);
    bar->Set(60.0f, 100.0f);
    EXPECT_FLOAT_EQ(front->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.6f);
    Frames(20, 0.1f);
    EXPECT_FLOAT_EQ(back->FillAmount(), 0.6f) << "the old trail toward 0.2 is gone";
    EXPECT_FLOAT_EQ(bar->CurrentValue(), 60.0f);

    // A fill destroyed while it trails ends its tween quietly.
    bar->Change(10.0f, 100.0f);
    engine().Destroy(back->GetSceneObject());
    Frames(20, 0.1f);
    bar->Change(5.0f, 100.0f);
    EXPECT_FLOAT_EQ(front->FillAmount(), 0.05f);
}

}  // namespace
