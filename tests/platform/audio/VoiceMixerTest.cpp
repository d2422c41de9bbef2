/*
 * Drives the voice mixer directly with hand-made voices, without sources or a scene, and checks
 * the samples it writes and the state it leaves in each voice. Constant clips make gains readable
 * straight from the output, while ramp clips reveal the playback position, as sample i of n holds
 * i / n. Voices are passed by pointer and keep their position, playing flag and last gains between
 * calls, so the order of the mixes within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AudioFixture.h"
#include "platform/audio/VoiceMixer.h"

using platform::AudioVoice;

namespace {

class VoiceMixerTest : public testsupport::AudioFixture {
protected:
    static AudioVoice Voice(std::shared_ptr<const platform::AudioClip> clip, float gain = 1.0f) {
        AudioVoice v;
        v.clip = std::move(clip);
        v.playing = true;
        v.gain = gain;
        return v;
    }

    // Mixes `frames` stereo frames of `voices` into a fresh buffer.
    static std::vector<float> Mixed(std::vector<AudioVoice*> voices, int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
        platform::VoiceMixer::Mix(voices, out.data(), frames, kRate);
        return out;
    }
    static float Left(const std::vector<float>& out, int frame) {
        return out[2 * static_cast<std::size_t>(frame)];
    }
    static float Right(const std::vector<float>& out, int frame) {
        return out[2 * static_cast<std::size_t>(frame) + 1];
    }
};

// 0.5 * 0.5 + 0.2 * 1.0 = 0.45. The paused voice would lift this to 1.35 if it were heard, and it
// must not move on either.
TEST_F(VoiceMixerTest, SumsVoicesAtTheirGainsIntoBothChannels) {
    AudioVoice a = Voice(Constant(1.0f, 0.5f), 0.5f);
    AudioVoice b = Voice(Constant(1.0f, 0.2f), 1.0f);
    AudioVoice silent = Voice(Constant(1.0f, 0.9f), 1.0f);
    silent.paused = true;
    const auto out = Mixed({&a, &b, &silent}, 64);
    for (int frame : {0, 63}) {
        EXPECT_NEAR(Left(out, frame), 0.45f, 1e-6f);
        EXPECT_NEAR(Right(out, frame), 0.45f, 1e-6f);
    }
    EXPECT_EQ(silent.position, 0.0);
}

TEST_F(VoiceMixerTest, PanPlacesASoundBetweenTheChannelsWithFullGainInTheCentre) {
    struct Case {
        float pan;
        float left;
        float right;
    };
    // Pan 0.5 lies at three quarters of the way from left to right, an angle of 3/8 pi. The left
    // gain is sqrt(2) * cos(3/8 pi), about 0.541; the right one would be about 1.307 and is held
    // at 1.
    const float sideOfHalf = std::sqrt(2.0f) * std::cos(3.0f * 3.14159265f / 8.0f);
    // A pan beyond the range counts as the nearest end, so 7 acts as 1, and NaN counts as the
    // centre.
    for (const Case& c : {Case{-1.0f, 1.0f, 0.0f}, Case{0.0f, 1.0f, 1.0f}, Case{1.0f, 0.0f, 1.0f},
                          Case{0.5f, sideOfHalf, 1.0f}, Case{-0.5f, 1.0f, sideOfHalf}, Case{7.0f, 0.0f, 1.0f},
                          Case{std::nanf(""), 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.pan);
        const auto gains = platform::VoiceMixer::PanGains(c.pan);
        EXPECT_NEAR(gains.left, c.left, 1e-5f);
        EXPECT_NEAR(gains.right, c.right, 1e-5f);
        AudioVoice v = Voice(Constant(1.0f, 0.5f));
        v.pan = c.pan;
        const auto out = Mixed({&v}, 4);
        // A new voice starts at its gains without a ramp, so the last of the four frames already
        // shows them in full.
        EXPECT_NEAR(Left(out, 3), 0.5f * c.left, 1e-5f);
        EXPECT_NEAR(Right(out, 3), 0.5f * c.right, 1e-5f);
    }
}

TEST_F(VoiceMixerTest, ResamplesForPitchAndForTheClipsOwnRate) {
    const auto ramp = Ramp(1000);
    AudioVoice fast = Voice(ramp);
    fast.pitch = 2.0f;
    // Half the output rate moves the voice half a sample per frame: frame 3 reads position 1.5,
    // and 8 frames end at 4.0.
    AudioVoice half = Voice(Ramp(1000, kRate / 2));
    const auto out = Mixed({&fast}, 8);
    EXPECT_NEAR(Left(out, 3), 6.0f / 1000.0f, 1e-6f);  // every second sample
    const auto slow = Mixed({&half}, 8);
    EXPECT_NEAR(Right(slow, 3), 1.5f / 1000.0f, 1e-6f);  // between samples 1 and 2
    EXPECT_DOUBLE_EQ(half.position, 4.0);
}

// The ramp is linear from the gains of the previous block: frame f of 100 has 1 - f / 100 while
// fading out, so frame 99 is at 0.01 and the target is reached as the next block begins.
TEST_F(VoiceMixerTest, GainAndPanChangesRampAcrossABlockInsteadOfClicking) {
    AudioVoice v = Voice(Constant(1.0f, 1.0f), 1.0f);
    const auto first = Mixed({&v}, 100);
    EXPECT_FLOAT_EQ(Left(first, 0), 1.0f);  // a fresh play starts at its gain
    v.gain = 0.0f;
    const auto faded = Mixed({&v}, 100);
    EXPECT_FLOAT_EQ(Left(faded, 0), 1.0f);
    EXPECT_NEAR(Left(faded, 50), 0.5f, 1e-5f);
    EXPECT_NEAR(Right(faded, 99), 0.01f, 1e-5f);
    v.gain = 1.0f;
    // Spends a block on getting back to full gain. Without it the left side would start the next
    // ramp from 0 and there would be no fade to see.
    Mixed({&v}, 100);
    v.pan = 1.0f;  // moving all the way right: the left side fades, the right one holds
    const auto moved = Mixed({&v}, 100);
    EXPECT_FLOAT_EQ(Left(moved, 0), 1.0f);
    EXPECT_NEAR(Left(moved, 50), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(Right(moved, 50), 1.0f);
}

TEST_F(VoiceMixerTest, OneShotsEndMidBlockAndLoopsJoinTheirEndToTheirStart) {
    AudioVoice once = Voice(Ramp(10));
    AudioVoice looped = Voice(Ramp(10));
    looped.loop = true;
    looped.position = 9.5;  // between the last sample and the first one again
    const auto out = Mixed({&once, &looped}, 16);
    EXPECT_FALSE(once.playing);
    EXPECT_TRUE(looped.playing);
    EXPECT_NEAR(Left(out, 0), 0.0f + (0.9f + 0.0f) / 2.0f, 1e-6f);
    EXPECT_NEAR(Left(out, 12), 0.15f, 1e-6f);  // once has ended; looped is at 1.5 again
    // 9.5 + 16 = 25.5, which is 5.5 after two turns of the ten samples.
    EXPECT_DOUBLE_EQ(looped.position, 5.5);
}

TEST_F(VoiceMixerTest, AdvancingWithoutMixingMovesPositionsTheSameWay) {
    AudioVoice mixed = Voice(Ramp(50000));
    AudioVoice moved = Voice(Ramp(50000));
    mixed.pitch = moved.pitch = 1.5f;
    Mixed({&mixed}, 441);
    // 0.01 s is 441 frames at 44100 Hz, and at pitch 1.5 both voices move 661.5 samples, far from
    // the end of their clips.
    platform::VoiceMixer::Advance(moved, 0.01);
    EXPECT_NEAR(mixed.position, moved.position, 1e-6);
}

}  // namespace
