/*
 * Checks the conversion from slider volume to decibels and from decibels to linear gain, with the
 * limits at both ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Decibel.h"

namespace Decibel = platform::Decibel;

namespace {

TEST(Decibel, SliderVolumeToMixerLevel) {
    struct Case {
        float volume;
        float decibels;
    };
    // The level is 20 x log10(volume): 0.1 gives -20 and 0.0001 just meets the floor. Zero,
    // negative values and NaN go to the floor, and volumes above 1 count as 1.
    const Case cases[] = {
        {1.0f, 0.0f},   {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.01f, -40.0f},         {0.0001f, -80.0f},
        {0.0f, -80.0f}, {-1.0f, -80.0f},  {2.0f, 0.0f},   {std::nanf(""), -80.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Decibel::FromVolume(c.volume), c.decibels, 1e-3f) << c.volume;
    }
}

TEST(Decibel, MixerLevelToGainIsTheInverseAboveTheFloor) {
    EXPECT_FLOAT_EQ(Decibel::ToGain(0.0f), 1.0f);
    EXPECT_NEAR(Decibel::ToGain(-6.0206f), 0.5f, 1e-4f);
    EXPECT_NEAR(Decibel::ToGain(6.0206f), 2.0f, 1e-3f);
    EXPECT_EQ(Decibel::ToGain(-80.0f), 0.0f);
    EXPECT_EQ(Decibel::ToGain(-200.0f), 0.0f);
    EXPECT_EQ(Decibel::ToGain(std::nanf("")), 0.0f);
    EXPECT_NEAR(Decibel::ToGain(100.0f), 10.0f, 1e-3f);  // held at +20 dB
    // The tolerance scales with the value, so small volumes are checked as strictly as large ones.
    for (float v : {0.9f, 0.3f, 0.05f, 0.001f}) {
        EXPECT_NEAR(Decibel::ToGain(Decibel::FromVolume(v)), v, v * 1e-4f) << v;
    }
}

}  // namespace
