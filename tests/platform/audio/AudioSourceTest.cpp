/*
 * Checks when a source may play, how its settings are held in range and how its gain is put
 * together. Sources take handmade clips of a constant level, so a rendered sample or a gain can be
 * compared with a simple product. Settings take effect on the source at once, while the current
 * gain is read after a step has worked it out again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>

#include "AudioFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/Decibel.h"
#include "platform/core/Transform.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/TweenManager.h"

namespace {

class AudioSourceTest : public testsupport::AudioFixture {};

TEST_F(AudioSourceTest, PlayOnStartPlaysAtTheFirstStartAndOnEveryLaterEnable) {
    auto& object = Make("Music");
    auto& source = object.AddComponent<platform::AudioSource>();
    source.SetClip(Constant(5.0f));
    source.SetPlayOnStart(true);
    EXPECT_FALSE(source.IsPlaying());  // waits for the start, so another component can take over first
    Step();
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());  // switching off stops
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // Enabling starts the clip from its beginning, not from where switching off cut it.
    EXPECT_EQ(source.Time(), 0.0f);

    auto& taken = Make("Taken").AddComponent<platform::AudioSource>();
    taken.SetClip(Constant(5.0f));
    taken.SetPlayOnStart(true);
    // Taken back before the first step, so the start finds the flag off.
    taken.SetPlayOnStart(false);  // what an item that takes over does in its own creation
    Step();
    EXPECT_FALSE(taken.IsPlaying());
}

TEST_F(AudioSourceTest, CannotPlaySwitchedOffOrWithoutAClip) {
    auto& source = Source("S", Constant(1.0f));
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // A refused Play does nothing to the source but leaves a warning in the log.
    EXPECT_FALSE(logCapture.warnings.empty());
    source.SetEnabled(true);
    source.SetClip(nullptr);
    // With no clip Play is refused as well, and length and time read as 0.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.ClipLength(), 0.0f);
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
    auto& source = Source("S", Constant(3.0f));
    source.Play();
    Frames(2, 0.25f);
    source.SetClip(Constant(1.0f));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.ClipLength(), 1.0f);
}

TEST_F(AudioSourceTest, SettingsAreClampedToSaneRanges) {
    auto& source = Source("S", Constant(1.0f));
    source.SetVolume(3.0f);
    EXPECT_EQ(source.Volume(), 1.0f);
    // NaN fails every comparison and could slip through a plain clamp; it has to end as silence.
    source.SetVolume(std::nanf(""));
    EXPECT_EQ(source.Volume(), 0.0f);
    source.SetPitch(-1.0f);
    EXPECT_EQ(source.Pitch(), 0.0f);
    source.SetPitch(10.0f);
    EXPECT_EQ(source.Pitch(), 3.0f);
    source.SetSpatialBlend(2.0f);
    EXPECT_EQ(source.SpatialBlend(), 1.0f);
    // A maximum below the minimum is raised to it, so the range is never reversed.
    source.SetDistances(5.0f, 2.0f);
    EXPECT_EQ(source.MinDistance(), 5.0f);
    EXPECT_EQ(source.MaxDistance(), 5.0f);
}

TEST_F(AudioSourceTest, GainComesFromVolumeGroupDistanceAndListener) {
    audio().SetContentFolder(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) /
                             "sounds");  // the SFX group
    auto& listener = Make("Camera").AddComponent<platform::AudioListener>();
    listener.GetTransform().SetPosition({0.0f, 0.0f, -2.0f});
    auto& source = Source("Gun", Constant(10.0f));
    source.GetTransform().SetPosition({0.0f, 0.0f, 8.0f});  // 10 from the listener
    source.SetOutputGroup(audio().Mixer().FindGroup("SFX"));
    source.SetVolume(0.8f);
    source.Play();
    struct Case {
        float blend;
        float sfxDecibels;
        float listenerVolume;
        float expected;
    };
    // The gain is the product of volume, group gain, distance factor and listener volume. At 10
    // units with a minimum of 1 the factor is 1 / 10, which gives 0.8 x 0.1 = 0.08. A blend of 0.5
    // lies halfway between 1 and 0.1, so the factor is 0.55.
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f, 0.8f},         {1.0f, 0.0f, 1.0f, 0.08f},  // min distance 1 at 10 units
        {0.5f, 0.0f, 1.0f, 0.8f * 0.55f}, {0.0f, platform::Decibel::FromVolume(0.5f), 1.0f, 0.4f},
        {0.0f, -80.0f, 1.0f, 0.0f},       {0.0f, 0.0f, 0.25f, 0.2f},
    };
    for (const auto& c : cases) {
        source.SetSpatialBlend(c.blend);
        audio().Mixer().SetFloat("SFXVolume", c.sfxDecibels);
        audio().SetListenerVolume(c.listenerVolume);
        Step();
        EXPECT_NEAR(source.CurrentGain(), c.expected, 1e-4f)
            << c.blend << " " << c.sfxDecibels << " " << c.listenerVolume;
    }
    // Beyond the maximum distance it is held; with no listener nothing is attenuated.
    audio().SetListenerVolume(1.0f);
    audio().Mixer().SetFloat("SFXVolume", 0.0f);
    source.SetSpatialBlend(1.0f);
    // The distance of 10 counts as 4, so the gain is 0.8 x 1 / 4 = 0.2.
    source.SetDistances(1.0f, 4.0f);
    Step();
    EXPECT_NEAR(source.CurrentGain(), 0.2f, 1e-4f);
    engine().Destroy(listener.GetSceneObject());
    // Two frames are allowed for the listener to go and the gain to follow.
    Step();
    Step();
    EXPECT_NEAR(source.CurrentGain(), 0.8f, 1e-4f);
}

TEST_F(AudioSourceTest, AVolumeFadeTweensTheSourceAndEndsWithIt) {
    auto& source = Source("Music", Constant(10.0f));
    source.Play();
    // A linear ease makes the halfway value predictable: 0.5 s into a fade from 1 to 0 leaves 0.5.
    platform::AudioTweens::Fade(source, 0.0f, 1.0f).SetEase(platform::Ease::Linear);
    Frames(2, 0.25f);
    EXPECT_NEAR(source.Volume(), 0.5f, 1e-5f);
    engine().Destroy(source.GetSceneObject());
    // Runs past the fade's planned end, so a tween still holding the destroyed source would have
    // had to act on it.
    Frames(4, 0.25f);  // the tween ends quietly with its target
    EXPECT_EQ(engine().Global<platform::TweenManager>().ActiveCount(), 0u);
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheMixAndTheEngineShutsDownCleanly) {
    auto& a = Source("A", Constant(1.0f));
    Source("B", Constant(1.0f)).Play();
    a.Play();
    // Removed while playing and without a step in between, so the very next mix must already be
    // without it.
    engine().DestroyImmediate(a.GetSceneObject());
    std::vector<float> out(256 * platform::AudioSystem::kChannels);
    audio().Render(out.data(), 256);
    // Channels are interleaved, so these two neighbours belong to one frame. If A were still mixed
    // in, the two levels of 0.5 would add up to 1.
    EXPECT_NEAR(out[20], 0.5f, 1e-5f);  // only B is heard, in both channels
    EXPECT_NEAR(out[21], 0.5f, 1e-5f);
}

}  // namespace
