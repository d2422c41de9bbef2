/*
 * Plays a constant 0.5 clip through the audio system into a recording device, then compares the
 * recorded frame count with the source's own playback time. The system takes ownership of the
 * device, so each test keeps a raw pointer that is good only while that device stays installed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/audio/RecordingAudioDevice.h"
#include "support/EngineFixture.h"

namespace {

class RecordingAudioDeviceTest : public testsupport::EngineFixture {};

TEST_F(RecordingAudioDeviceTest, RecordsEachFramesRealTimeWithoutLosingFractionsOfASample) {
    auto& audio = engine().Global<platform::AudioSystem>();
    auto device = std::make_unique<platform::RecordingAudioDevice>();
    auto* recorder = device.get();
    audio.SetDevice(std::move(device));
    auto& source = Make("S").AddComponent<platform::AudioSource>();
    source.SetClip(std::make_shared<platform::AudioClip>("one", std::vector<float>(44100 * 5, 0.5f), 44100));
    source.SetLoop(true);
    source.Play();
    Frames(60);  // 1/60 s is 735 samples exactly; 0.007 s frames are 308.7 samples
    EXPECT_EQ(recorder->Frames(), 44100u);
    Frames(1000, 0.007f);
    // One second plus 1000 * 0.007 = 7 seconds. Cutting each 308.7 down to 308 would lose about
    // 700 samples, far outside the tolerance of one.
    EXPECT_NEAR(static_cast<double>(recorder->Frames()), 44100.0 * 8.0, 1.0);
    EXPECT_EQ(recorder->Samples().size(), 2 * recorder->Frames());  // stereo
    // Left and right alternate, so 2000 and 2001 are both channels of frame 1000.
    EXPECT_FLOAT_EQ(recorder->Samples()[2000], 0.5f);
    EXPECT_FLOAT_EQ(recorder->Samples()[2001], 0.5f);
    EXPECT_NEAR(source.Time(), 3.0f, 1e-3f);  // 8 s into a 5 s loop
}

TEST_F(RecordingAudioDeviceTest, StopsGrowingAtItsLimitWhilePlaybackGoesOn) {
    auto& audio = engine().Global<platform::AudioSystem>();
    auto device = std::make_unique<platform::RecordingAudioDevice>(0.5f);
    auto* recorder = device.get();
    audio.SetDevice(std::move(device));
    auto& source = Make("S").AddComponent<platform::AudioSource>();
    source.SetClip(std::make_shared<platform::AudioClip>("one", std::vector<float>(44100 * 5, 0.5f), 44100));
    source.Play();
    Frames(60);
    // The limit is in seconds: 0.5 * 44100 = 22050, half of what was played.
    EXPECT_EQ(recorder->Frames(), 22050u);
    EXPECT_NEAR(source.Time(), 1.0f, 1e-3f);
}

}  // namespace
