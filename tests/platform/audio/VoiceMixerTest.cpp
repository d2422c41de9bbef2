#include <gtest/gtest.h>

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
};

TEST_F(VoiceMixerTest, SumsVoicesAtTheirGains) {
    AudioVoice a = Voice(Constant(1.0f, 0.5f), 0.5f);
    AudioVoice b = Voice(Constant(1.0f, 0.2f), 1.0f);
    AudioVoice silent = Voice(Constant(1.0f, 0.9f), 1.0f);
    silent.paused = true;
    std::vector<AudioVoice*> voices{&a, &b, &silent};
    std::vector<float> out(64, 0.0f);
    platform::VoiceMixer::Mix(voices, out.data(), 64, kRate);
    EXPECT_NEAR(out[0], 0.45f, 1e-6f);
    EXPECT_NEAR(out[63], 0.45f, 1e-6f);
    EXPECT_EQ(silent.position, 0.0);
}

TEST_F(VoiceMixerTest, ResamplesForPitchAndForTheClipsOwnRate) {
    const auto ramp = Ramp(1000);
    AudioVoice fast = Voice(ramp);
    fast.pitch = 2.0f;
    AudioVoice half = Voice(Ramp(1000, kRate / 2));
    std::vector<AudioVoice*> list{&fast};
    std::vector<float> out(8, 0.0f);
    platform::VoiceMixer::Mix(list, out.data(), 8, kRate);
    EXPECT_NEAR(out[3], 6.0f / 1000.0f, 1e-6f);  // every second sample
    std::vector<AudioVoice*> halfList{&half};
    std::vector<float> slow(8, 0.0f);
    platform::VoiceMixer::Mix(halfList, slow.data(), 8, kRate);
    EXPECT_NEAR(slow[3], 1.5f / 1000.0f, 1e-6f);  // between samples 1 and 2
    EXPECT_DOUBLE_EQ(half.position, 4.0);
}

TEST_F(VoiceMixerTest, GainChangesRampAcrossABlockInsteadOfClicking) {
    AudioVoice v = Voice(Constant(1.0f, 1.0f), 1.0f);
    std::vector<AudioVoice*> list{&v};
    std::vector<float> out(100, 0.0f);
    platform::VoiceMixer::Mix(list, out.data(), 100, kRate);
    EXPECT_FLOAT_EQ(out[0], 1.0f);  // a fresh play starts at its gain
    v.gain = 0.0f;
    std::fill(out.begin(), out.end(), 0.0f);
    platform::VoiceMixer::Mix(list, out.data(), 100, kRate);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_NEAR(out[50], 0.5f, 1e-5f);
    EXPECT_NEAR(out[99], 0.01f, 1e-5f);
}

TEST_F(VoiceMixerTest, OneShotsEndMidBlockAndLoopsJoinTheirEndToTheirStart) {
    AudioVoice once = Voice(Ramp(10));
    AudioVoice looped = Voice(Ramp(10));
    looped.loop = true;
    looped.position = 9.5;  // between the last sample and the first one again
    std::vector<AudioVoice*> list{&once, &looped};
    std::vector<float> out(16, 0.0f);
    platform::VoiceMixer::Mix(list, out.data(), 16, kRate);
    EXPECT_FALSE(once.playing);
    EXPECT_TRUE(looped.playing);
    EXPECT_NEAR(out[0], 0.0f + (0.9f + 0.0f) / 2.0f, 1e-6f);
    EXPECT_NEAR(out[12], 0.15f, 1e-6f);  // once has ended; looped is at 1.5 again
    EXPECT_DOUBLE_EQ(looped.position, 5.5);
}

TEST_F(VoiceMixerTest, AdvancingWithoutMixingMovesPositionsTheSameWay) {
    AudioVoice mixed = Voice(Ramp(50000));
    AudioVoice moved = Voice(Ramp(50000));
    mixed.pitch = moved.pitch = 1.5f;
    std::vector<AudioVoice*> list{&mixed};
    std::vector<float> out(441, 0.0f);
    platform::VoiceMixer::Mix(list, out.data(), 441, kRate);
    platform::VoiceMixer::Advance(moved, 0.01);
    EXPECT_NEAR(mixed.position, moved.position, 1e-6);
}

}  // namespace
