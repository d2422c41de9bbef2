/*
 * Tests music, sound effects, stored volumes and self-playing audio items against the engine's
 * audio system. SetUp writes four JSON assets to a temporary folder and loads them, while the
 * clips come from the shipped sounds folder. Volume settings pass from the preference store
 * through AudioManager to the mixer, where they are read back in decibels. Music alternates
 * between two sources so that one can fade out as the other fades in, and effects borrow players
 * from a pool. Time is stepped by hand, so each fade can be checked at an exact point.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "audio/AudioItem.h"
#include "audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/services/PreferenceStore.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

using railguard::AudioManager;

// The two tracks have different volumes, 0.8 and 0.5, so a cross-fade check can tell which track's
// level a source is heading for.
constexpr const char* kManager = R"({"type": "Prototype", "root": {
  "name": "Audio",
  "components": [{"type": "AudioManager",
    "musicSource1": {"path": "Music1", "component": "AudioSource"},
    "musicSource2": {"path": "Music2", "component": "AudioSource"},
    "musicCollection": [{"name": "Main", "clip": "Main", "volume": 0.8, "loop": true},
                        {"name": "Battle", "clip": "Battle", "volume": 0.5, "loop": true}],
    "sfxCollection": "audio/Effects",
    "audioSourcePrototype": "prototypes/EffectPlayer"}],
  "children": [{"name": "Music1", "components": [{"type": "AudioSource", "output": "Music"}]},
               {"name": "Music2", "components": [{"type": "AudioSource", "output": "Music"}]}]}})";

// The pitch is a range, so tests can only check its bounds. "Silent" is a known name whose clip
// does not exist, which sets it apart from a name missing from the collection.
constexpr const char* kEffects = R"({"type": "AudioCollection", "sounds": [
  {"name": "TapCommon", "clip": "TapCommon", "volume": 0.7, "pitchMin": 0.9, "pitchMax": 1.1, "spatial": 0.5},
  {"name": "Silent", "clip": "NoSuchClip"}]})";

constexpr const char* kEffectPlayer = R"({"type": "Prototype", "root": {
  "name": "EffectPlayer", "components": [{"type": "AudioSource", "output": "SFX"}]}})";

// The source asks to play on start and the item to fade on enable, so the test can see which of
// them takes charge. The fade in lasts 1 second and the fade out 0.5.
constexpr const char* kItem = R"({"type": "Prototype", "root": {
  "name": "Hum", "components": [
    {"type": "AudioSource", "clip": "TrainRunning", "volume": 0.6, "loop": true, "playOnStart": true},
    {"type": "AudioItem", "args": {"fadeOnEnable": true, "playFadeDuration": 1, "playFadeEase": "Linear",
                                   "stopFadeDuration": 0.5}}]}})";

class AudioManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        engine().Global<platform::AudioSystem>().SetContentFolder(
            std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds");
        // All files must be written before Load, which reads the folder as it stands at that
        // moment.
        content_.Write("prototypes/Audio.json", kManager);
        content_.Write("prototypes/EffectPlayer.json", kEffectPlayer);
        content_.Write("prototypes/Hum.json", kItem);
        content_.Write("audio/Effects.json", kEffects);
        assets_ = platform::AssetDatabase::Load(content_.Root());
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
    }

    AudioManager& MakeManager() {
        return assets_->Get<platform::Prototype>("prototypes/Audio")->Instantiate<AudioManager>(engine());
    }
    platform::AudioMixer& Mixer() { return engine().Global<platform::AudioSystem>().Mixer(); }
    float Level(const char* parameter) {
        // The starting value of 1 matches none of the expected levels, so a read that leaves it
        // untouched cannot pass for a real one.
        float db = 1.0f;
        EXPECT_TRUE(Mixer().GetFloat(parameter, db));
        return db;
    }

    testsupport::TempContent content_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

// A stored setting (none: absent) and the mixer level it gives.
struct StoredVolume {
    const char* name;
    bool stored;
    float volume;
    // The level is 20 * log10(volume): 0.5 gives -6.02 and 0.1 gives -20. Zero has no logarithm
    // and is set to -80 instead. Values outside 0 to 1 are clamped first, so 3 acts as 1 and -1 as
    // 0, and `reads` holds the clamped value.
    float decibels;
    float reads;
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
void PrintTo(const StoredVolume& v, std::ostream* out) {
    *out << v.name;
}

class StoredVolumeTest : public AudioManagerTest, public ::testing::WithParamInterface<StoredVolume> {};

TEST_P(StoredVolumeTest, SetsBothMixerParametersInDecibels) {
    auto& store = engine().Global<platform::PreferenceStore>();
    // The "Absent" case writes nothing and so shows that the default is full volume.
    if (GetParam().stored) {
        store.SetFloat("MusicVolume", GetParam().volume);
        store.SetFloat("SFXVolume", GetParam().volume);
    }
    AudioManager& manager = MakeManager();
    manager.Set();
    EXPECT_NEAR(Level("MusicVolume"), GetParam().decibels, 0.01f);
    EXPECT_NEAR(Level("SFXVolume"), GetParam().decibels, 0.01f);
    EXPECT_FLOAT_EQ(manager.Music().Volume(), GetParam().reads);
    EXPECT_EQ(manager.SFX().IsEnabled(), GetParam().reads > 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Volumes, StoredVolumeTest,
                         ::testing::Values(StoredVolume{"Absent", false, 0, 0.0f, 1.0f},
                                           StoredVolume{"Full", true, 1, 0.0f, 1.0f},
                                           StoredVolume{"Half", true, 0.5f, -6.0206f, 0.5f},
                                           StoredVolume{"Tenth", true, 0.1f, -20.0f, 0.1f},
                                           StoredVolume{"Off", true, 0, -80.0f, 0.0f},
                                           StoredVolume{"AboveOne", true, 3, 0.0f, 1.0f},
                                           StoredVolume{"Negative", true, -1, -80.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, TogglesStoreTheirSettingAtOnceAndTheOverrideScalesIt) {
    AudioManager& manager = MakeManager();
    manager.Music().SetIsEnabled(false);
    // The fallback of -1 tells a stored zero from a setting that was never written.
    EXPECT_FLOAT_EQ(engine().Global<platform::PreferenceStore>().GetFloat("MusicVolume", -1), 0.0f);
    EXPECT_FLOAT_EQ(Level("MusicVolume"), -80.0f);
    EXPECT_FALSE(manager.Music().IsEnabled());
    manager.Music().SetIsEnabled(true);
    manager.Music().SetVolumeOverrideMultiplier(0.5f);
    // The stored volume of 1 times the override of 0.5 gives the level of one half, while Volume()
    // goes on returning 1.
    EXPECT_NEAR(Level("MusicVolume"), -6.0206f, 0.01f);
    EXPECT_FLOAT_EQ(manager.Music().Volume(), 1.0f) << "the override is not stored";
    manager.SFX().SetVolume(1.5f);
    EXPECT_FLOAT_EQ(engine().Global<platform::PreferenceStore>().GetFloat("SFXVolume"), 1.0f);
}

TEST_F(AudioManagerTest, ACrossFadeHandsTheMusicToTheOtherSourceOnRealTime) {
    AudioManager& manager = MakeManager();
    platform::AudioSource& first = *manager.musicSource1;
    platform::AudioSource& second = *manager.musicSource2;
    manager.PlayMusic("Main");
    EXPECT_EQ(manager.ActiveSource(), &second) << "the second source is current at start";
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FLOAT_EQ(second.Volume(), 0.8f);
    EXPECT_TRUE(second.Loop());

    engine().GetTime().timeScale = 0.0f;  // a paused game still changes its music
    manager.PlayMusicWithCrossFade("Battle", 1.0f);
    EXPECT_EQ(manager.ActiveSource(), &first);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_FLOAT_EQ(first.Volume(), 0.0f);
    Step(0.5f);
    // Each fade eases out (the tweens' default): three quarters done at half time.
    EXPECT_NEAR(second.Volume(), 0.8f * 0.25f, 1e-4f);
    EXPECT_NEAR(first.Volume(), 0.5f * 0.75f, 1e-4f);
    EXPECT_TRUE(second.IsPlaying());
    Step(0.5f);
    Step();
    EXPECT_FALSE(second.IsPlaying()) << "the old source stops when the fade is done";
    EXPECT_FLOAT_EQ(first.Volume(), 0.5f);
    EXPECT_EQ(first.Clip()->Name(), "Battle");

    // Fading to the track already playing starts it again on the other source.
    manager.PlayMusicWithCrossFade("Battle", 1.0f);
    EXPECT_EQ(manager.ActiveSource(), &second);
    EXPECT_TRUE(first.IsPlaying() && second.IsPlaying());

    manager.PlayMusicWithCrossFade("Nope", 1.0f);
    EXPECT_EQ(manager.ActiveSource(), &second) << "a missing track changes nothing";
    EXPECT_TRUE(logCapture.HasError("AudioManager does't contain sound with name: Nope"));
}

TEST_F(AudioManagerTest, EffectPlayersComeFromThePoolAndGoBackOnceAfterTheirClip) {
    AudioManager& manager = MakeManager();
    platform::SceneObject& spot = Make("Spot");
    spot.GetTransform().SetPosition({3, 0, 4});
    engine().GetTime().timeScale = 0.0f;  // measured in real time
    manager.PlaySound("TapCommon", &spot.GetTransform());
    manager.PlaySound("TapCommon", nullptr);
    auto* pool = manager.AudioSourcesPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CountAll(), 2);
    EXPECT_EQ(pool->CountInactive(), 0);
    // The players are children of the manager, listed after its two music sources in the order
    // they were started. Index 2 is therefore the sound placed at the spot, and index 3 the one
    // played without a transform, which stays at the origin.
    const auto players = manager.GetComponentsInChildren<platform::AudioSource>();
    ASSERT_EQ(players.size(), 4u) << "two music sources and two effect players";
    platform::AudioSource& placed = *players[2];
    EXPECT_EQ(&placed.GetTransform().Parent()->GetSceneObject(), &manager.GetSceneObject());
    EXPECT_EQ(placed.GetTransform().Position(), glm::vec3(3, 0, 4));
    EXPECT_EQ(players[3]->GetTransform().Position(), glm::vec3(0));
    EXPECT_TRUE(placed.IsPlaying());
    EXPECT_FLOAT_EQ(placed.Volume(), 0.7f);
    EXPECT_FLOAT_EQ(placed.SpatialBlend(), 0.5f);
    EXPECT_GE(placed.Pitch(), 0.9f);
    EXPECT_LE(placed.Pitch(), 1.1f);

    const float length = placed.ClipLength();
    ASSERT_GT(length, 0.0f);
    // After exactly one clip length both players are still out, and 0.2 seconds later both are
    // back. The hold thus outlasts the clip by a margin of no more than 0.2 seconds.
    Step(length);
    EXPECT_EQ(pool->CountInactive(), 0) << "held a little past the clip";
    Step(0.2f);
    EXPECT_EQ(pool->CountInactive(), 2);
    EXPECT_FALSE(placed.GetSceneObject().ActiveSelf());
    Frames(10, 1.0f);
    EXPECT_EQ(pool->CountInactive(), 2) << "each player goes back once";

    manager.PlaySound("TapCommon", nullptr);
    EXPECT_EQ(pool->CountAll(), 2) << "a returned player is reused";
    EXPECT_TRUE(logCapture.errors.empty());

    // None of these three may take a player: the pool still counts two, with one idle because the
    // sound replayed just above holds the other.
    manager.PlaySound("Missing", nullptr);
    manager.PlaySound("", nullptr);
    manager.PlaySound("Silent", nullptr);
    EXPECT_EQ(pool->CountAll(), 2);
    EXPECT_EQ(pool->CountInactive(), 1);
    ASSERT_FALSE(logCapture.errors.empty());
    EXPECT_NE(logCapture.errors[0].find("Audio Collection does't contain sound with name Missing"),
              std::string::npos)
        << logCapture.errors[0];
    for (const std::string& error : logCapture.errors) {
        EXPECT_EQ(error.find("with name Silent"), std::string::npos)
            << "a sound without its clip is no unknown name";
    }
}

TEST_F(AudioManagerTest, OneManagerPerRunAndSilenceWhileOutOfFocus) {
    AudioManager& manager = MakeManager();
    EXPECT_EQ(AudioManager::Instance(), &manager);
    AudioManager& second = MakeManager();
    // The object is followed through a Ref, which turns false once the object is gone; the plain
    // reference `second` must not be used after the next step.
    platform::Ref<platform::SceneObject> secondObject(&second.GetSceneObject());
    Step();
    EXPECT_FALSE(secondObject) << "a second manager removes its own object";
    EXPECT_EQ(AudioManager::Instance(), &manager);

    auto& audio = engine().Global<platform::AudioSystem>();
    // Losing focus and being paused both silence the listener, and each is undone by its own
    // opposite call.
    engine().SendApplicationFocus(false);
    EXPECT_TRUE(audio.ListenerPaused());
    EXPECT_EQ(audio.ListenerVolume(), 0.0f);
    engine().SendApplicationFocus(true);
    EXPECT_FALSE(audio.ListenerPaused());
    engine().SendApplicationPause(true);
    EXPECT_TRUE(audio.ListenerPaused());
    engine().SendApplicationPause(false);
    EXPECT_EQ(audio.ListenerVolume(), 1.0f);

    engine().Destroy(manager.GetSceneObject());
    Step();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

TEST_F(AudioManagerTest, AnItemTakesOverPlayOnStartAndFadesInOnEveryEnable) {
    auto& item =
        assets_->Get<platform::Prototype>("prototypes/Hum")->Instantiate<railguard::AudioItem>(engine());
    platform::AudioSource& source = *item.Source();
    EXPECT_TRUE(item.PlayOnEnable());
    // The item has taken the play-on-start flag over from the source and switched it off there, so
    // the clip is started only once, by the item and with its fade.
    EXPECT_FALSE(source.PlayOnStart());
    EXPECT_FLOAT_EQ(item.DefaultVolume(), 0.6f);
    Frames(2, 0.25f);  // scaled frames longer than a third of a second are cut short
    EXPECT_TRUE(item.IsPlaying());
    // Two frames of 0.25 seconds are half of the 1-second linear fade, so the volume is half of
    // 0.6.
    EXPECT_NEAR(source.Volume(), 0.3f, 1e-4f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.6f);

    // Stopping with a fade uses its own 0.5 seconds: after 0.25 the volume is back at 0.3, and the
    // source stops once the rest has passed.
    item.Stop(true);
    Step(0.25f);
    EXPECT_NEAR(source.Volume(), 0.3f, 1e-4f);
    Step(0.25f);
    Step();
    EXPECT_FALSE(item.IsPlaying());

    item.GetSceneObject().SetActive(false);
    // The faded-out volume must not survive the switch-off, or the next fade in would aim at zero
    // instead of 0.6.
    EXPECT_FLOAT_EQ(source.Volume(), 0.6f) << "switching off restores the defaults";
    item.GetSceneObject().SetActive(true);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f) << "fading in again";
    Frames(4, 0.25f);
    EXPECT_TRUE(item.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 0.6f);
}

}  // namespace
