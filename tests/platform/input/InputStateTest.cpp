/*
 * Feeds mouse, key and touch events to InputState and checks what a game reads back frame by
 * frame. The tests queue events through the input reference, call Step to run a frame, and then
 * read the state. A queued event has no effect until that Step, so the order of queueing, stepping
 * and reading matters. Some reads go through the static platform::Input, which has to agree with
 * the InputState object of the fixture's engine.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "support/EngineFixture.h"

namespace {

using platform::InputState;
using platform::Key;
using platform::TouchPhase;

class InputStateTest : public testsupport::EngineFixture {
protected:
    InputState& input = engine().Global<InputState>();
};

TEST_F(InputStateTest, PressesAndReleasesHoldForExactlyOneFrame) {
    input.QueueMouseButton(0, true);
    input.QueueKey(Key::Space, true);
    EXPECT_FALSE(input.GetMouseButton(0)) << "queued events wait for the next frame";
    Step();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_TRUE(platform::Input::GetKeyDown(Key::Space));
    input.QueueKey(Key::Space, true);  // key repeat
    Step();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetKeyDown(Key::Space)) << "a repeat is not a new press";
    input.QueueMouseButton(0, false);
    input.QueueKey(Key::Space, false);
    Step();
    // The up flag rises in the same frame in which the held flag drops, and one frame later it is
    // gone again.
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    Step();
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetMouseButton(7)) << "an unknown button is never down";
}

TEST_F(InputStateTest, TouchesGoThroughTheirPhasesWithMovementPerFrame) {
    input.QueueTouch(4, TouchPhase::Began, {10, 10});
    input.QueueTouch(9, TouchPhase::Began, {500, 10});
    Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 4) << "in the order the fingers went down";
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.QueueTouch(4, TouchPhase::Moved, {15, 10});
    // Both moves fall into one frame and show up as one Moved touch. Its delta runs from the
    // position of the frame before: (20, 12) - (10, 10) = (10, 2), not the (5, 2) of the last
    // event alone.
    input.QueueTouch(4, TouchPhase::Moved, {20, 12});
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(10, 2));
    // Finger 9 had no event in this frame, so it turns from Began to Stationary by itself.
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0, 0));
    input.QueueTouch(4, TouchPhase::Ended, {20, 12});
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays in the list for one frame so that it can be read, and then drops out.
    // Finger 9 moves up from index 0's neighbour to index 0, so an index does not identify a
    // finger across frames; fingerId does.
    Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 9);
    EXPECT_THROW(input.GetTouch(1), std::out_of_range);
}

TEST_F(InputStateTest, ATapShorterThanAFrameIsStillSeenDownThenUp) {
    input.QueueTouch(1, TouchPhase::Began, {5, 5});
    // Queued before the first frame has run. The end is held back to the second frame, since one
    // touch can show just one phase at a time.
    input.QueueTouch(1, TouchPhase::Ended, {5, 5});
    Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputStateTest, TwoTapsOfOneFingerInOneFrameAreSeenOneAfterTheOther) {
    input.QueueTouch(1, TouchPhase::Began, {5, 5});
    input.QueueTouch(1, TouchPhase::Ended, {5, 5});
    input.QueueTouch(1, TouchPhase::Began, {8, 8});
    input.QueueTouch(1, TouchPhase::Moved, {9, 9});
    input.QueueTouch(1, TouchPhase::Ended, {9, 9});
    // Five events make four frames: the move to (8, 8)'s neighbour (9, 9) gets no Moved frame of
    // its own, while both presses and both releases do.
    const TouchPhase frames[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
    for (const TouchPhase phase : frames) {
        Step();
        ASSERT_EQ(input.TouchCount(), 1) << "one touch per finger in a frame";
        EXPECT_EQ(input.GetTouch(0).phase, phase);
    }
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(9, 9));
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputStateTest, OnDesktopTheLeftButtonIsATouchAndTheDeviceIsNotMobile) {
    EXPECT_FALSE(platform::Input::IsMobile());
    input.QueueMouseMove({100, 50});
    input.QueueMouseButton(0, true);
    Step();
    ASSERT_EQ(platform::Input::TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, InputState::kMouseFingerId);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(100, 50));
    input.QueueMouseMove({130, 50});
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.MousePosition(), glm::vec2(130, 50));
    input.QueueMouseButton(1, true);  // only the left button touches
    // Button 1 is still down after this, yet the touch ends, because it follows button 0.
    input.QueueMouseButton(0, false);
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(input.TouchCount(), 0);

    input.SetMobile(true);
    // With the mouse no longer acting as a touch, the same left press that gave a touch above
    // leaves the list empty.
    input.SetMouseActsAsTouch(false);
    EXPECT_TRUE(platform::Input::IsMobile());
    input.QueueMouseButton(0, true);
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputStateTest, LosingFocusLetsGoOfEverything) {
    input.QueueKey(Key::W, true);
    input.QueueMouseButton(0, true);
    input.QueueTouch(3, TouchPhase::Began, {1, 1});
    Step();
    input.QueueReleaseAll();
    Step();
    EXPECT_FALSE(input.GetKey(Key::W));
    // The forced release is reported like an ordinary one, so code waiting for key up still hears
    // it.
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.GetMouseButton(0));
    for (const auto& touch : input.Touches()) {
        EXPECT_TRUE(touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended);
    }

    // A click and a half in the frame the window goes away: nothing is left held afterwards.
    input.QueueMouseButton(0, true);
    input.QueueMouseButton(0, false);
    input.QueueMouseButton(0, true);
    input.QueueReleaseAll();
    // Events of one pointer can be spread over several frames, as with the double tap above, so
    // the queue gets time to play out before the check.
    Frames(3);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButton(0));
}

}  // namespace
