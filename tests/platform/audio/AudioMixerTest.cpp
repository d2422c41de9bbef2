/*
 * Loads the game's own mixer file and small ones written to a temporary folder, then checks
 * levels, exposed parameters and load errors. A parameter is set in decibels on one group, and
 * GroupGain combines that group's level with those of its parents into one linear factor. Where
 * messages matter, a log capture is made before the mixer is used, so that it catches them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioMixer.h"
#include "support/LogCapture.h"

using platform::AudioMixer;

namespace {

// Built from a path fixed at compile time, so the test does not depend on the folder it is started
// from.
const std::filesystem::path kGameMixer =
    std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds/Mixer.json";

TEST(AudioMixer, TheGamesMixerExposesMusicAndEffectVolumesUnderMaster) {
    testsupport::LogCapture log;
    AudioMixer mixer;
    ASSERT_TRUE(mixer.Load(kGameMixer));
    EXPECT_TRUE(log.errors.empty());
    const auto* music = mixer.FindGroup("Music");
    const auto* sfx = mixer.FindGroup("SFX");
    ASSERT_TRUE(music && sfx);
    EXPECT_EQ(music->parent, &mixer.Master());

    // Starts at a value other than the expected 0, so a read that wrote nothing would show.
    float db = 1.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_EQ(db, 0.0f);
    // Minus 6.0206 dB is half the amplitude, since 10^(-6.0206 / 20) is 0.5.
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6.0206f));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -6.0206f);
    EXPECT_NEAR(mixer.GroupGain(music), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(sfx), 1.0f);
    // The floor of -80 dB means exact silence, not the 0.0001 that the formula would give.
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -80.0f));
    EXPECT_EQ(mixer.GroupGain(sfx), 0.0f);
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -500.0f));  // held at the floor
    EXPECT_TRUE(mixer.GetFloat("SFXVolume", db));
    EXPECT_EQ(db, -80.0f);
}

TEST(AudioMixer, UnknownParametersAreRefusedWithAMessage) {
    testsupport::LogCapture log;
    AudioMixer mixer;
    mixer.Load(kGameMixer);
    // A refused parameter must count as no change, so the version is compared again at the end.
    const auto version = mixer.Version();
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", -3.0f));
    EXPECT_TRUE(log.HasError("MasterVolume"));
    // A failed read leaves the caller's variable alone, which the odd starting value makes
    // visible.
    float db = 7.0f;
    EXPECT_FALSE(mixer.GetFloat("MasterVolume", db));
    EXPECT_EQ(db, 7.0f);
    EXPECT_EQ(mixer.Version(), version);
}

TEST(AudioMixer, ParentLevelsMultiplyDownTheTree) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.Load(kGameMixer));
    // Kept from the first tree to be passed in again after the second load.
    const auto* music = mixer.FindGroup("Music");
    // Master exposes nothing; its level is authored, so set it through a fresh load.
    const auto dir = std::filesystem::temp_directory_path() / "railguard_mixer_tree";
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(dir / "Mixer.json") << R"({"groups": [
        {"name": "Master", "volume": -6.0206, "volumeParameter": "MasterVolume"},
        {"name": "Music", "parent": "Master", "volumeParameter": "MusicVolume"},
        {"name": "Drums", "parent": "Music", "volume": -6.0206}]})";
    ASSERT_TRUE(mixer.Load(dir / "Mixer.json"));
    // Half from Drums, 1 from Music and half from Master multiply to 0.25; with Master raised to 0
    // dB only the half of Drums is left.
    EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup("Drums")), 0.25f, 1e-4f);
    EXPECT_TRUE(mixer.SetFloat("MasterVolume", 0.0f));
    EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup("Drums")), 0.5f, 1e-4f);
    // A group from before the reload is no longer in the tree: it reads as master.
    EXPECT_FLOAT_EQ(mixer.GroupGain(music), 1.0f);
    std::filesystem::remove_all(dir);
}

TEST(AudioMixer, BadFilesNameTheFileAndThePathAndLeaveAMasterGroup) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each expected text holds the place within the JSON as well as the reason. The last case has
    // a misspelt key: an unknown field fails the load instead of being ignored.
    const Case cases[] = {
        {"{", "malformed JSON"},
        {R"([1, 2])", "BadMixer.json: /: expected an object"},
        {R"({"groups": 3})", "/groups: expected an array"},
        {R"({"groups": []})", "/groups: expected at least the master group"},
        {R"({"groups": [{"name": "Master"}, {"name": "Music"}]})",
         "/groups/1/parent: every group after the first"},
        {R"({"groups": [{"name": "Master"}, {"name": "A", "parent": "B"}]})",
         "/groups/1/parent: no group 'B'"},
        {R"({"groups": [{"name": "Master"}, {"name": "Master", "parent": "Master"}]})",
         "/groups/1/name: a second"},
        {R"({"groups": [{"name": "Master", "volume": "loud"}]})", "/groups/0/volume: expected a number"},
        {R"({"groups": [{"name": "Master", "volume": 99}]})",
         "/groups/0/volume: expected a number from -80 to 20"},
        {R"({"groups": [{"name": "Master", "volumeParamter": "X"}]})",
         "/groups/0/volumeParamter: unknown field"},
    };
    const auto dir = std::filesystem::temp_directory_path() / "railguard_mixer_bad";
    std::filesystem::create_directories(dir);
    const auto file = dir / "BadMixer.json";
    for (const auto& c : cases) {
        // Opening the stream cuts the file to nothing first, so no case sees the text of the one
        // before.
        std::ofstream(file) << c.json;
        testsupport::LogCapture log;
        AudioMixer mixer;
        EXPECT_FALSE(mixer.Load(file)) << c.json;
        ASSERT_FALSE(log.errors.empty()) << c.json;
        EXPECT_NE(log.errors.front().find("BadMixer.json"), std::string::npos) << log.errors.front();
        EXPECT_TRUE(log.HasError(c.expected)) << c.json << " gave " << log.errors.front();
        // Even a failed load leaves one group to feed, and a null group reads as full gain.
        EXPECT_EQ(mixer.Groups().size(), 1u);
        EXPECT_FLOAT_EQ(mixer.GroupGain(nullptr), 1.0f);
    }
    testsupport::LogCapture log;
    AudioMixer mixer;
    EXPECT_FALSE(mixer.Load(dir / "Missing.json"));
    EXPECT_TRUE(log.HasError("cannot open"));
    std::filesystem::remove_all(dir);
}

}  // namespace
