/*
 * Drives the preference store through real files in a temporary folder, so loading, saving and
 * recovery are judged by what ends up on disk and in the log. A store reads its path when it is
 * constructed, so the tests save with one store and open another on the same path to see what was
 * written. Broken inputs come from a table: an entry puts something at the path and names the
 * words the logged error must contain. A LogCapture has to exist before the constructor or Save
 * call whose messages are checked. The later tests cover the two neighbours of the file, the
 * temporary one and the backup.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "platform/services/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using platform::PreferenceStore;

// The stream is a temporary object, so the text is flushed and the file closed by the end of the
// statement; callers may open or resize the file right after. An existing file is replaced, not
// appended to.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Gives the whole file as one string. A file that cannot be opened gives an empty string rather
// than an error, so callers first assert that the save worked.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PreferenceStoreTest, ValuesSurviveASaveAndALoadWithTheirTypes) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    {
        // The first store goes out of scope before the second one opens the file, so the values
        // checked below have come back from disk.
        PreferenceStore store(file);
        store.SetInt("Level", 3);
        store.SetFloat("MusicVolume", 0.25f);
        // The value is itself JSON text, so its quotes and braces have to be escaped on the way
        // out and restored on the way in, not merged into the file's own structure.
        store.SetString("ScenarioProgress", R"({"index":2})");
        // Set and deleted before the save, so the key must be absent from the file as well as from
        // memory.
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
    // The integer 3 is gone once the key holds a string, so the fallback -1 comes back, not the
    // old number.
    EXPECT_EQ(store.GetInt("Level", -1), -1);
    // A finished save leaves nothing under the temporary name it writes to.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.tmp"));
}

// The first save puts 1 in the file and the second, holding 2, is made to fail. Comparing the
// bytes before and after shows that the target is not opened or truncated until the new content
// has been written elsewhere.
TEST(PreferenceStoreTest, AFailedSaveLeavesTheLastGoodFileUntouched) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    PreferenceStore store(file);
    store.SetInt("Level", 1);
    ASSERT_TRUE(store.Save());
    const std::string good = Read(file);

    // The temporary file cannot be written: a folder stands in its place.
    std::filesystem::create_directory(folder.Path() / "prefs.json.tmp");
    // Capturing starts after the good save, so the error found below belongs to the failing one.
    testsupport::LogCapture log;
    store.SetInt("Level", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Read(file), good);
    EXPECT_TRUE(log.HasError("cannot be saved"));
}

// What stands at the preference path, and the reason the store gives for setting it aside.
struct DamagedPreferences {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    // Called inside the test body, before the store exists, with a path where nothing stands yet.
    std::function<void(const std::filesystem::path& file)> make;
    // A fragment searched for in the one logged error, not the full message.
    const char* reason;
};

// gtest finds this through the argument's namespace, so it must stay beside the struct; without it
// a failing case would be described by the raw bytes of the struct.
void PrintTo(const DamagedPreferences& damaged, std::ostream* out) {
    *out << damaged.name;
}

// Wraps a fixed text as a table entry. The closure keeps its own copy, because it runs long after
// the argument that built it is gone.
std::function<void(const std::filesystem::path&)> Text(std::string text) {
    return [text](const std::filesystem::path& file) { Write(file, text); };
}

class DamagedPreferencesTest : public ::testing::TestWithParam<DamagedPreferences> {};

// Every entry must lead to the same outcome: an empty store, the damaged item moved to another
// path, and one error naming the old path, the new path and the reason.
TEST_P(DamagedPreferencesTest, AreSetAsideAndTheStoreStartsEmpty) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    GetParam().make(file);
    // Noted before the store moves the item. symlink_status looks at a link itself, so a link is
    // recorded as a link even when its target is a device or does not exist.
    const auto before = std::filesystem::symlink_status(file).type();
    testsupport::LogCapture log;
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("Level"));
    ASSERT_FALSE(store.SetAsidePath().empty());
    // A pipe must still be a pipe and a link still a link after the move.
    EXPECT_EQ(std::filesystem::symlink_status(store.SetAsidePath()).type(), before)
        << "moved, not copied or read";
    // Asking about the entry itself matters for the broken link: plain exists would follow it and
    // report false even if the link were still in place.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
    // Fatal on a mismatch, because the lines below index the first error.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(file.string()), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(store.SetAsidePath().string()), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(GetParam().reason), std::string::npos) << log.errors[0];
    store.SetInt("Level", 1);
    ASSERT_TRUE(store.Save());  // the fresh store saves normally beside what was set aside
    EXPECT_EQ(PreferenceStore(file).GetInt("Level"), 1);
}

// Several numbers sit just past a limit. 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32
// bits, which for the version would even look correct; -2147483649 is one below the smallest
// 32-bit integer. 1e400 is too big for a double and fails in the parser, while 1e39 fits a double
// but not a float, so it gets as far as the float check. The key "a/b" is reported as a~1b because
// reasons use JSON pointers, where a slash inside a key is escaped.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DamagedPreferencesTest,
    ::testing::Values(
        DamagedPreferences{"Empty", Text(""), "not valid JSON"},
        DamagedPreferences{"NotJson", Text("{ not json"), "not valid JSON"},
        DamagedPreferences{"AList", Text(R"(["a list"])"), "not a JSON object"},
        DamagedPreferences{"NumberOutOfRange", Text(R"({"version": 1, "float": {"x": 1e400}})"),
                           "not valid JSON"},
        DamagedPreferences{"DeepNesting",
                           Text(R"({"version": 1, "int": {"Level": )" + std::string(100000, '[') +
                                std::string(100000, ']') + "}}"),
                           "/int/Level is not a 32-bit integer"},
        DamagedPreferences{"NoVersion", Text(R"({"int": {}})"), "format version is not 1"},
        DamagedPreferences{"OtherVersion", Text(R"({"version": 99, "int": {}})"), "format version is not 1"},
        DamagedPreferences{"VersionAsText", Text(R"({"version": "1"})"), "format version is not 1"},
        DamagedPreferences{"VersionBeyond32Bits", Text(R"({"version": 4294967297})"),
                           "format version is not 1"},
        DamagedPreferences{"IntAsText", Text(R"({"version": 1, "int": {"Level": "three"}})"),
                           "/int/Level is not a 32-bit integer"},
        DamagedPreferences{"IntBeyond32Bits", Text(R"({"version": 1, "int": {"Level": 4294967297}})"),
                           "/int/Level is not a 32-bit integer"},
        DamagedPreferences{"IntBelow32Bits", Text(R"({"version": 1, "int": {"Level": -2147483649}})"),
                           "/int/Level is not a 32-bit integer"},
        DamagedPreferences{"IntWithAFraction", Text(R"({"version": 1, "int": {"Level": 2.5}})"),
                           "/int/Level is not a 32-bit integer"},
        DamagedPreferences{"FloatBeyondFloats", Text(R"({"version": 1, "float": {"a/b": 1e39}})"),
                           "/float/a~1b is not a finite float"},
        DamagedPreferences{"StringAsNumber", Text(R"({"version": 1, "string": {"Name": 5}})"),
                           "/string/Name is not a string"},
        DamagedPreferences{"SectionNotAnObject", Text(R"({"version": 1, "float": []})"),
                           "/float is not an object"},
        DamagedPreferences{"TooLarge",
                           [](const std::filesystem::path& file) {
                               // The text alone would be a valid file, so the size is what gets it
                               // refused.
                               Write(file, R"({"version": 1})");
                               // Growing the file pads it with zero bytes to one byte over the
                               // limit, the smallest size that must be refused.
                               std::filesystem::resize_file(file, PreferenceStore::kMaxFileBytes + 1);
                           },
                           "larger than"},
        DamagedPreferences{"Folder",
                           [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
                           "not a regular file"},
        DamagedPreferences{
            "Pipe", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
            "not a regular file"},
        DamagedPreferences{
            "LinkToADevice",
            [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
            "not a regular file"},
        DamagedPreferences{"BrokenLink",
                           [](const std::filesystem::path& file) {
                               // The target is not created, so the link exists while following it
                               // fails. That is reported differently from a missing file, which is
                               // a normal first start.
                               std::filesystem::create_symlink(file.parent_path() / "gone.json", file);
                           },
                           "cannot be reached"}),
    [](const ::testing::TestParamInfo<DamagedPreferences>& info) { return std::string(info.param.name); });

// The accepting side of the range checks in the table above: the largest and smallest 32-bit
// integers, a float near the top of its range, and a float written without a decimal point.
TEST(PreferenceStoreTest, IntegersAtTheEdgesOf32BitsLoad) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    Write(
        file,
        R"({"version": 1, "int": {"Max": 2147483647, "Min": -2147483648}, "float": {"Big": 3e38, "Whole": 2}})");
    PreferenceStore store(file);
    // An empty path means nothing was set aside, so the file was accepted as it stood.
    EXPECT_TRUE(store.SetAsidePath().empty());
    EXPECT_EQ(store.GetInt("Max"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
    // applied after the literal.
    EXPECT_EQ(store.GetInt("Min"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(store.GetFloat("Big"), 3e38f);
    EXPECT_FLOAT_EQ(store.GetFloat("Whole"), 2.0f);
}

TEST(PreferenceStoreTest, ATemporaryFileLeftByAKilledSaveIsRemovedAtTheNextStart) {
    // The leftover is a half-written regular file in the first pass and a named pipe in the
    // second. Opening a pipe to read it could block for ever, so the clean-up has to work without
    // looking inside.
    for (const bool pipe : {false, true}) {
        testsupport::TempFolder folder;
        const auto file = folder.Path() / "prefs.json";
        const auto temporary = folder.Path() / "prefs.json.tmp";
        Write(file, R"({"version": 1, "int": {"Level": 2}})");
        if (pipe) {
            ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
        } else {
            // Cut off in the middle of a key, as an interrupted write would leave it.
            Write(temporary, R"({"version": 1, "int": {"Le)");
        }
        testsupport::LogCapture log;
        PreferenceStore store(file);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary))) << pipe;
        EXPECT_EQ(store.GetInt("Level"), 2) << "the last complete save is the one kept";
        ASSERT_EQ(log.warnings.size(), 1u);
        EXPECT_NE(log.warnings[0].find(temporary.string()), std::string::npos) << log.warnings[0];
        // The temporary name is free again, so saving works at once.
        EXPECT_TRUE(store.Save());
    }
}

// Opening a pipe for writing normally waits until somebody reads from it, and nobody does here.
// The save has to notice this and return false; a blocking open would hang the whole test run.
TEST(PreferenceStoreTest, APipeInPlaceOfTheTemporaryFileFailsTheSaveWithoutHanging) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    PreferenceStore store(file);
    // Made after the store, because a store being constructed removes whatever it finds under the
    // temporary name.
    ASSERT_EQ(::mkfifo((folder.Path() / "prefs.json.tmp").c_str(), 0600), 0);
    testsupport::LogCapture log;
    store.SetInt("Level", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.HasError("cannot be saved"));
}

// JSON has no way to write NaN, so one such value would spoil the file for the next start. The
// refused call leaves the earlier 0.5 in place and logs an error, and the save still succeeds.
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

// A save keeps the file it replaces as the backup. After saving 1 and then 2, the main file holds
// 2 and the backup 1, so losing the main file costs one save, not everything.
TEST(PreferenceStoreTest, AnUnreadableFileFallsBackToThePreviousGoodSave) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    {
        PreferenceStore store(file);
        store.SetInt("Level", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.bak")) << "nothing to back up yet";
        store.SetInt("Level", 2);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(PreferenceStore(file).GetInt("Level"), 2) << "a readable file is used, not its backup";

    // Damages the main file alone; the backup with 1 stays readable.
    Write(file, R"({"version": 1, "int": {"Level": )");
    testsupport::LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("Level"), 1);
    // The damaged file is an error and the use of the backup a warning, one message each.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("loading its backup"), std::string::npos) << log.errors[0];
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("prefs.json.bak"), std::string::npos) << log.warnings[0];

    // The backup's values become the good save that the next save keeps as backup.
    store.SetInt("Level", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("Level"), 3);
    // The backup holds 1, the values last loaded, and not the damaged text that stood at the main
    // path before this save.
    EXPECT_EQ(PreferenceStore(folder.Path() / "prefs.json.bak").GetInt("Level"), 1);
}

// Both files are bad in different ways, so the second error can be told from the first: the main
// file does not parse, while the backup parses but is a list.
TEST(PreferenceStoreTest, ABrokenBackupTooStartsEmptyWithBothReasonsLogged) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    Write(file, "{ not json");
    Write(folder.Path() / "prefs.json.bak", "[1]");
    testsupport::LogCapture log;
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("Level"));
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[1].find("not a JSON object"), std::string::npos) << log.errors[1];
    EXPECT_NE(log.errors[1].find("starting empty"), std::string::npos) << log.errors[1];
}

}  // namespace
