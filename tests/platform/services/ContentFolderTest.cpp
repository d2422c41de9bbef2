/*
 * Checks where the content folder is looked for, building the possible layouts one by one in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/ContentFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::ContentFolder::Find;

TEST(ContentFolderTest, TheInstalledLayoutComesFirstThenTheFolderBesideTheProgram) {
    testsupport::TempFolder root;
    const fs::path bin = root.Path() / "bin";
    fs::create_directories(bin);
    EXPECT_EQ(Find(bin), std::nullopt);

    fs::create_directories(bin / "content");
    EXPECT_EQ(Find(bin), bin / "content");

    const fs::path installed = root.Path() / "share" / "railguard" / "content";
    // The folder beside the program still exists, so finding this one proves that
    // share/railguard/content next to bin takes precedence.
    fs::create_directories(installed);
    EXPECT_EQ(Find(bin), installed);
    EXPECT_EQ(Find(bin.string() + "/"), installed) << "a folder given with its trailing slash";
}

TEST(ContentFolderTest, AFileInPlaceOfTheFolderDoesNotCount) {
    testsupport::TempFolder root;
    // The unnamed stream is closed at the end of the statement, so the file exists before Find
    // runs.
    std::ofstream(root.Path() / "content") << "not a folder";
    EXPECT_EQ(Find(root.Path()), std::nullopt);
}

}  // namespace
