/*
 * Checks the stereo image that the audio system gives its sources, and the muting of its output.
 * Tests place a listener and sources in the scene, call Step() so that the pans follow the current
 * positions, then read the pan or render frames and compare the energy of the two channels.
 * Rendering also moves playback on, so successive measurements cover successive stretches of
 * sound.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "AudioFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Transform.h"

namespace {

class StereoMixTest : public testsupport::AudioFixture {
protected:
    // Sums of squares of the left and right channels of the next `frames` frames.
    std::pair<double, double> Energy(int frames) {
        // Frames are interleaved, left sample first, so frame i sits at 2 * i and 2 * i + 1.
        std::vector<float> out(static_cast<std::size_t>(frames) * platform::AudioSystem::kChannels);
        audio().Render(out.data(), frames);
        double left = 0.0, right = 0.0;
        for (int i = 0; i < frames; ++i) {
            left += out[2 * i] * out[2 * i];
            right += out[2 * i + 1] * out[2 * i + 1];
        }
        return {left, right};
    }

    // Returns the source stopped; a test that wants to hear it has to call Play(). Pans can be
    // read without that.
    platform::AudioSource& Positional(const std::string& name, glm::vec3 position, float blend = 1.0f) {
        auto& source = Source(name, Constant(5.0f, 0.5f));
        source.GetSceneObject().GetTransform().SetPosition(position);
        source.SetSpatialBlend(blend);
        source.SetDistances(100.0f, 500.0f);  // no fall-off at these distances
        source.SetLoop(true);
        return source;
    }
};

TEST_F(StereoMixTest, APositionalSourceIsHeardOnTheListenersSideOfIt) {
    auto& ear = Make("Ear");
    ear.AddComponent<platform::AudioListener>();
    // Uses the listener's own right axis, so the test does not depend on which way the world axes
    // point.
    auto& right = Positional("Right", ear.GetTransform().Right() * 10.0f);
    right.Play();
    Step();
    EXPECT_NEAR(right.CurrentPan(), 1.0f, 1e-4f);
    const auto [left, rightEnergy] = Energy(512);
    EXPECT_LT(left, 0.01 * rightEnergy);

    // Turning the listener round puts the same sound on the other side.
    ear.GetTransform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    // The pan still belongs to the old rotation until the scene has stepped.
    Step();
    EXPECT_NEAR(right.CurrentPan(), -1.0f, 1e-4f);
    const auto [turnedLeft, turnedRight] = Energy(2048);  // past the ramp of the first block
    EXPECT_GT(turnedLeft, 10.0 * turnedRight);
}

TEST_F(StereoMixTest, FlatHalfBlendedAndCentredSourcesPanAsFarAsTheyArePositional) {
    auto& ear = Make("Ear");
    ear.AddComponent<platform::AudioListener>();
    const glm::vec3 side = ear.GetTransform().Right() * 10.0f;
    auto& flat = Positional("Flat", side, 0.0f);
    auto& half = Positional("Half", side, 0.5f);
    auto& ahead = Positional("Ahead", ear.GetTransform().Forward() * 10.0f);
    // At the listener's own place there is no direction to normalise. The pan has to be 0 there,
    // and a NaN would fail the comparison.
    auto& inside = Positional("Inside", glm::vec3(0.0f));
    Step();
    EXPECT_FLOAT_EQ(flat.CurrentPan(), 0.0f);
    EXPECT_NEAR(half.CurrentPan(), 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.CurrentPan(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(inside.CurrentPan(), 0.0f);
}

TEST_F(StereoMixTest, AMutedOutputIsSilentWhilePlaybackGoesOn) {
    auto& source = Source("S", Constant(5.0f, 0.5f));
    source.Play();
    Step();
    audio().SetOutputMuted(true);
    const float before = source.Time();
    // 4410 frames are 0.1 s at 44100 Hz, the amount by which the time has to grow below.
    const auto [left, right] = Energy(4410);
    EXPECT_EQ(left, 0.0);
    EXPECT_EQ(right, 0.0);
    EXPECT_NEAR(source.Time(), before + 0.1f, 1e-4f);
    audio().SetOutputMuted(false);
    const auto [heardLeft, heardRight] = Energy(512);
    // At full gain 512 frames of 0.5 give 0.5 * 0.5 * 512 = 128, so the bound of 1 leaves plenty
    // of room for a fade-in.
    EXPECT_GT(heardLeft, 1.0);
    EXPECT_GT(heardRight, 1.0);
}

}  // namespace
