/*
 * Feeds controller events into InputState's queue and reads them back through a single merged
 * GamepadState. Queued events take effect only at the next Step, so each phase queues, steps and
 * then reads. A button counts as held while any connected pad holds it, and its down and up edges
 * follow that merged state.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/GamepadState.h"
#include "platform/input/InputState.h"
#include "support/EngineFixture.h"

namespace {

using platform::GamepadAxis;
using platform::GamepadButton;
using platform::InputState;

// Game controllers as the back-end queues them, read a frame later as one pad.
class GamepadInputTest : public testsupport::EngineFixture {
protected:
    const platform::GamepadState& pads() const { return input.Gamepads(); }

    InputState& input = engine().Global<InputState>();
};

TEST_F(GamepadInputTest, TwoPadsReadAsOneAndAPulledPadLetsGo) {
    input.QueueGamepad(7, true);
    input.QueueGamepad(9, true);
    input.QueueGamepadButton(7, GamepadButton::South, true);
    EXPECT_FALSE(pads().GetButton(GamepadButton::South)) << "queued events wait for the next frame";
    Step();
    EXPECT_EQ(pads().Count(), 2);
    EXPECT_TRUE(pads().GetButtonDown(GamepadButton::South));
    EXPECT_TRUE(pads().GetButton(GamepadButton::South));

    input.QueueGamepadButton(9, GamepadButton::South, true);
    Step();
    EXPECT_FALSE(pads().GetButtonDown(GamepadButton::South)) << "already held by the other pad";
    input.QueueGamepadButton(7, GamepadButton::South, false);
    Step();
    EXPECT_TRUE(pads().GetButton(GamepadButton::South));
    // Up waits for the last pad to let go: pad 7 released, but pad 9 still holds the button.
    EXPECT_FALSE(pads().GetButtonUp(GamepadButton::South));

    input.QueueGamepad(9, false);  // pulled out with the button down
    Step();
    EXPECT_EQ(pads().Count(), 1);
    EXPECT_FALSE(pads().GetButton(GamepadButton::South));
    EXPECT_TRUE(pads().GetButtonUp(GamepadButton::South));
    // With no new events, a further frame clears the up edge, which lasts for one frame only.
    Step();
    EXPECT_FALSE(pads().GetButtonUp(GamepadButton::South));

    input.QueueGamepadButton(9, GamepadButton::North, true);  // a pad no longer there
    input.QueueGamepadButton(7, GamepadButton::East, true);
    input.QueueGamepadButton(7, GamepadButton::East, false);  // a tap within one frame
    Step();
    EXPECT_FALSE(pads().GetButton(GamepadButton::North));
    // The press and release fall in one frame, so the button is not held at its end, yet the down
    // edge is still reported and the tap is not lost.
    EXPECT_TRUE(pads().GetButtonDown(GamepadButton::East));
    EXPECT_FALSE(pads().GetButton(GamepadButton::East));
    // A value outside the enum reads as not held.
    EXPECT_FALSE(pads().GetButton(static_cast<GamepadButton>(-1)));
}

TEST_F(GamepadInputTest, AxesReadTheFurthestPushedPadWithinTheirRange) {
    input.QueueGamepad(1, true);
    input.QueueGamepad(2, true);
    struct Case {
        GamepadAxis axis;
        float first, second, read;
    };
    // The value furthest from rest wins and keeps its sign, so -0.6 beats 0.3. A stick value of
    // 2.0 is clamped to 1.0, and NaN is ignored in favour of the other pad's 0.25.
    const Case cases[] = {
        {GamepadAxis::LeftY, 0.3f, -0.6f, -0.6f},
        {GamepadAxis::LeftX, 2.0f, 0.1f, 1.0f},
        {GamepadAxis::RightTrigger, 0.2f, 0.9f, 0.9f},
        {GamepadAxis::LeftTrigger, -0.5f, 0.0f, 0.0f},  // a trigger is never pushed below rest
        {GamepadAxis::RightY, std::numeric_limits<float>::quiet_NaN(), 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        input.QueueGamepadAxis(1, c.axis, c.first);
        input.QueueGamepadAxis(2, c.axis, c.second);
    }
    Step();
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(pads().GetAxis(c.axis), c.read) << static_cast<int>(c.axis);
    }

    input.QueueGamepadButton(1, GamepadButton::RightShoulder, true);
    // Queued behind the press, so it undoes that press within the same frame. The axes must return
    // to 0 as well, although no axis event says so.
    input.QueueReleaseAll();  // the window lost focus
    Step();
    EXPECT_EQ(pads().Count(), 2) << "the pads stay plugged in";
    EXPECT_FALSE(pads().GetButton(GamepadButton::RightShoulder));
    for (const Case& c : cases) {
        EXPECT_EQ(pads().GetAxis(c.axis), 0.0f) << static_cast<int>(c.axis);
    }
}

}  // namespace
