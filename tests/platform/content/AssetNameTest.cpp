/*
 * Checks which strings may serve as asset names, namely relative paths without empty or dot
 * segments, extensions, spaces or backslashes, and that FromRelativePath drops ".json" while
 * keeping the folders and letter case.
 */
#include <gtest/gtest.h>

#include "platform/content/AssetName.h"

using platform::AssetName::FromRelativePath;
using platform::AssetName::Problem;

TEST(AssetName, OnlyPlainPathsInsideTheFolderAreNames) {
    for (const char* good : {"prototypes/projectiles/shell", "data/Locomotives", "a", "a_b-c/D9"}) {
        EXPECT_FALSE(Problem(good)) << good;
    }
    for (const char* bad : {"", "/etc/passwd", "../outside", "a/../../b", "a/./b", "a//b", "a/", "a.json",
                            "a b", "a\\b", "C:/x"}) {
        EXPECT_TRUE(Problem(bad)) << bad;
    }
    EXPECT_EQ(FromRelativePath("data/Locomotives.json"), "data/Locomotives");
}
