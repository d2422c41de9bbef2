#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using platform::PreferenceStore;

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PreferenceStoreTest, ValuesSurviveASaveAndALoadWithTheirTypes) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    {
        PreferenceStore store(file);
        store.SetInt("Level", 3);
        store.SetFloat("MusicVolume", 0.25f);
        store.SetString("ScenarioProgress", R"({"index":2})");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("Level"), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("MusicVolume"), 0.25f);
    EXPECT_EQ(store.GetString("ScenarioProgress"), R"({"index":2})");
    EXPECT_FALSE(store.HasKey("Gone"));
    // A key holds one type: asking for another gives the fallback; setting another replaces it.
    EXPECT_EQ(store.GetFloat("Level", -1.0f), -1.0f);
    store.SetString("Level", "three");
    EXPECT_EQ(store.GetInt("Level", -1), -1);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.tmp"));
}

TEST(PreferenceStoreTest, AFailedSaveLeavesTheLastGoodFileUntouched) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    PreferenceStore store(file);
    store.SetInt("Level", 1);
    ASSERT_TRUE(store.Save());
    const std::string good = Read(file);

    // The temporary file cannot be written: a folder stands in its place.
    std::filesystem::create_directory(folder.Path() / "prefs.json.tmp");
    testsupport::LogCapture log;
    store.SetInt("Level", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Read(file), good);
    EXPECT_TRUE(log.HasError("cannot be saved"));
}

TEST(PreferenceStoreTest, UnreadableFilesAreSetAsideAndTheStoreStartsEmpty) {
    const char* broken[] = {
        "{ not json",
        R"(["a list"])",
        R"({"version": 99, "int": {}})",
        R"({"version": 1, "int": {"Level": "three"}})",
        R"({"version": 1, "float": []})",
    };
    for (const char* text : broken) {
        testsupport::TempFolder folder;
        const auto file = folder.Path() / "prefs.json";
        Write(file, text);
        testsupport::LogCapture log;
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("Level")) << text;
        ASSERT_FALSE(store.SetAsidePath().empty()) << text;
        EXPECT_EQ(Read(store.SetAsidePath()), text);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(log.HasError(store.SetAsidePath().string())) << text;
        store.SetInt("Level", 1);
        EXPECT_TRUE(store.Save());  // the fresh store saves normally beside the kept file
    }
}

TEST(PreferenceStoreTest, NonFiniteFloatsAreRefusedSoTheFileStaysLoadable) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    testsupport::LogCapture log;
    PreferenceStore store(file);
    store.SetFloat("SFXVolume", 0.5f);
    store.SetFloat("SFXVolume", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.Save());
    EXPECT_FLOAT_EQ(PreferenceStore(file).GetFloat("SFXVolume"), 0.5f);
    EXPECT_TRUE(log.HasError("not a finite number"));
}

}  // namespace
