/*
 * Checks playback positions on the null device, where each stepped frame moves the sound forward
 * by its own length. Clips of known length and frames of a quarter second make each expected time
 * a short sum.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "platform/core/Time.h"

namespace {

class NullDeviceTiming : public testsupport::AudioFixture {};

TEST_F(NullDeviceTiming, PositionFollowsRealTimeAndPitchWhateverTheTimeScale) {
    EXPECT_EQ(audio().Device().Name(), "null");
    auto& normal = Source("Normal", Constant(10.0f));
    auto& fast = Source("Fast", Constant(10.0f));
    fast.SetPitch(2.0f);
    normal.Play();
    fast.Play();
    EXPECT_TRUE(normal.IsPlaying());
    EXPECT_EQ(normal.Time(), 0.0f);
    Frames(4, 0.25f);
    EXPECT_NEAR(normal.Time(), 1.0f, 1e-4f);
    // Pitch scales the rate of reading, so one second of frames covers two seconds of clip.
    EXPECT_NEAR(fast.Time(), 2.0f, 1e-4f);
    platform::Time::SetTimeScale(0.0f);  // game time stops; sound does not
    Frames(2, 0.25f);
    EXPECT_NEAR(normal.Time(), 1.5f, 1e-4f);
}

TEST_F(NullDeviceTiming, AOneShotStopsAtItsEndAndALoopWrapsAround) {
    auto& once = Source("Once", Constant(1.5f));
    auto& looped = Source("Loop", Constant(1.0f));
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    EXPECT_FLOAT_EQ(once.ClipLength(), 1.5f);
    // After 1.25 s the one-shot has a quarter second left, while the loop has wrapped once to
    // 0.25.
    Frames(5, 0.25f);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(looped.Time(), 0.25f, 1e-4f);
    Frames(1, 0.25f);  // 1.5 s: the end of the one-shot
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.Time(), 0.0f);
    EXPECT_TRUE(looped.IsPlaying());
    // Ten more seconds bring the total to 11.5 s, which leaves 0.5 in a loop of one second.
    Frames(40, 0.25f);
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_NEAR(looped.Time(), 0.5f, 1e-3f);
}

TEST_F(NullDeviceTiming, PauseStopAndTheListenersPauseHoldThePosition) {
    auto& a = Source("A", Constant(10.0f));
    auto& b = Source("B", Constant(10.0f));
    a.Play();
    b.Play();
    Frames(2, 0.25f);
    a.Pause();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(a.IsPaused());
    Frames(2, 0.25f);
    EXPECT_NEAR(a.Time(), 0.5f, 1e-4f);
    EXPECT_NEAR(b.Time(), 1.0f, 1e-4f);
    a.UnPause();
    // A has just resumed, so from here only the listener's pause holds it; one frame after that is
    // lifted, A moves from 0.5 to 0.75.
    audio().SetListenerPaused(true);
    Frames(4, 0.25f);
    EXPECT_NEAR(a.Time(), 0.5f, 1e-4f);
    EXPECT_NEAR(b.Time(), 1.0f, 1e-4f);
    EXPECT_TRUE(b.IsPlaying());  // paused by the listener, not by itself
    audio().SetListenerPaused(false);
    Frames(1, 0.25f);
    EXPECT_NEAR(a.Time(), 0.75f, 1e-4f);
    b.Stop();
    Frames(1, 0.25f);
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_EQ(b.Time(), 0.0f);
    a.Play();  // from the start again
    EXPECT_EQ(a.Time(), 0.0f);
}

TEST_F(NullDeviceTiming, SetTimeSeeksWithinTheClip) {
    auto& s = Source("S", Constant(2.0f));
    s.Play();
    s.SetTime(1.25f);
    Frames(1, 0.25f);
    EXPECT_NEAR(s.Time(), 1.5f, 1e-4f);
    s.SetTime(-4.0f);
    EXPECT_EQ(s.Time(), 0.0f);
    // A time past the end is held just inside the clip and does not stop the source; the next
    // frame then runs off the end.
    s.SetTime(100.0f);
    EXPECT_LT(s.Time(), 2.0f);
    Frames(1, 0.25f);
    EXPECT_FALSE(s.IsPlaying());
}

}  // namespace
