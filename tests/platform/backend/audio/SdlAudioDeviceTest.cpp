#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/audio/SdlAudioDevice.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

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

// SDL's disk driver writes the mix to a file and gives the device up when a write fails,
// as a sound card does when it is unplugged: /dev/full takes no writes.
TEST_F(SdlAudioDeviceTest, ALostDeviceIsReplacedAndTheGameGoesOn) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "mix.raw";
    const auto written = [&file] {
        std::error_code none;
        const auto size = std::filesystem::file_size(file, none);
        return none ? 0u : size;
    };
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/full", 1);
    auto& audio = engine().Global<platform::AudioSystem>();
    auto opened = platform::SdlAudioDevice::Open(audio);
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->Name(), "disk") << "this SDL has no disk driver";
    auto* device = opened.get();
    audio.SetDevice(std::move(opened));
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);  // where the next device writes
    auto& source = Make("S").AddComponent<platform::AudioSource>();
    source.SetClip(std::make_shared<platform::AudioClip>("c", std::vector<float>(44100, 0.1f), 44100));
    source.SetLoop(true);
    source.Play();
    // The loss happens on SDL's own thread; wait for it in real time, for a while at most.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (device->Reopens() == 0 && std::chrono::steady_clock::now() < giveUp) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(device->Reopens(), 1);
    EXPECT_EQ(device->Name(), "disk");
    EXPECT_TRUE(source.IsPlaying());
    while (written() == 0 && std::chrono::steady_clock::now() < giveUp) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(written(), 0u) << "the new device plays";
    EXPECT_EQ(device->Reopens(), 1);
    audio.SetDevice(nullptr);
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
