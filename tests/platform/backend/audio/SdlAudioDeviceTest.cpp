#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/audio/SdlAudioDevice.h"
#include "support/EngineFixture.h"

namespace {

class SdlAudioDeviceTest : public testsupport::EngineFixture {};

// This machine has no sound card: the default driver fails to open and the dummy one takes
// over. On a machine with sound the real card opens; either way the game keeps going.
TEST_F(SdlAudioDeviceTest, OpensSomeDriverAndClosesWithSourcesPlaying) {
    auto& audio = engine().Global<platform::AudioSystem>();
    auto device = platform::SdlAudioDevice::Open(audio);
    ASSERT_TRUE(device) << "neither a sound card nor SDL's dummy driver opened";
    EXPECT_FALSE(device->Name().empty());
    audio.SetDevice(std::move(device));
    auto& source = Make("S").AddComponent<platform::AudioSource>();
    source.SetClip(std::make_shared<platform::AudioClip>("c", std::vector<float>(44100, 0.1f), 44100));
    source.SetLoop(true);
    source.Play();
    Frames(3);
    EXPECT_TRUE(source.IsPlaying());
    audio.SetDevice(nullptr);  // back to the null device: the card's thread is gone
    EXPECT_EQ(audio.Device().Name(), "null");
    const float before = source.Time();
    Step(0.25f);
    EXPECT_NEAR(source.Time(), before + 0.25f, 1e-3f);
}

}  // namespace
