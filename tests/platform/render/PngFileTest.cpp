/*
 * Writes a small picture as PNG and reads it back with stb_image, then checks that unusable paths
 * and pixel data are refused. CanWrite judges a path, while Write also compares the size with the
 * bytes it is given. Both report failure by returning false and putting the reason in error.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stb/stb_image.h>

#include "platform/render/PngFile.h"
#include "support/TempFolder.h"

namespace {

using platform::PngFile::CanWrite;
using platform::PngFile::Write;

TEST(PngFileTest, WritesAPictureThatReadsBackTheSame) {
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "shot.png";
    // Two by two: red, green / blue, half-transparent white.
    const std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                            0,   0, 255, 255, 255, 255, 255, 128};
    std::string error;
    ASSERT_TRUE(Write(file, 2, 2, rgba, error)) << error;
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds, so 2 x 2 x 4 = 16 bytes can be
    // read from the result.
    unsigned char* read = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(read, read + 16), rgba) << "rows from the top, as given";
    stbi_image_free(read);
}

TEST(PngFileTest, RefusesBadPathsAndEmptyPicturesWithAReason) {
    testsupport::TempFolder folder;
    // Mode 0500 lets the owner list and enter this folder but not create a file in it.
    const auto locked = folder.Path() / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0500);
    struct Case {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {folder.Path() / "missing" / "x.png", "does not exist"},
        {folder.Path(), "is not a file name"},
        {"", "is not a file name"},
    };
    std::string error;
    for (const Case& c : cases) {
        EXPECT_FALSE(CanWrite(c.file, error)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    if (::geteuid() != 0) {  // root writes anywhere
        EXPECT_FALSE(CanWrite(locked / "x.png", error));
        EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    }
    EXPECT_TRUE(CanWrite(folder.Path() / "fine.png", error)) << error;
    EXPECT_TRUE(CanWrite("relative-name.png", error)) << "a bare name goes in the current folder";

    EXPECT_FALSE(Write(folder.Path() / "empty.png", 0, 0, {}, error));
    EXPECT_NE(error.find("0x0"), std::string::npos) << error;
    // A 2 by 2 picture needs 16 bytes and gets 3; the refusal must not leave a partial file
    // behind.
    EXPECT_FALSE(Write(folder.Path() / "short.png", 2, 2, std::vector<std::uint8_t>(3), error));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "short.png"));
    ::chmod(locked.c_str(), 0700);
}

}  // namespace
