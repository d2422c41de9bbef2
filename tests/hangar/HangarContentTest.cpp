/*
 * Checks that an ease in authored content is accepted by name or number while loading, and that an
 * unknown name is reported with its place. Each check loads the test hangar with a single text
 * replaced, so a failed load points to that text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/content/AssetDatabase.h"
#include "support/TempContent.h"

namespace {

std::filesystem::path SceneFolder() {
    return std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR).parent_path() / "tests/hangar/HangarScene";
}

// The test hangar with one authored text replaced.
std::unique_ptr<platform::AssetDatabase> LoadWith(const std::string& from, const std::string& to) {
    std::ifstream in(SceneFolder() / "prototypes/Hangar.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    // Only the first match is replaced, so the field under test has to be the first one using that
    // text.
    const auto at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    json.replace(at, from.size(), to);
    testsupport::TempContent content;
    content.Write("prototypes/Hangar.json", json);
    return platform::AssetDatabase::Load(content.Root());
}

TEST(HangarContentTest, AnEaseIsAuthoredByNameAndAnUnknownOneNamesTheFileAndField) {
    EXPECT_TRUE(LoadWith("\"OutQuad\"", "\"InOutBounce\"")->Ok());
    EXPECT_TRUE(LoadWith("\"OutQuad\"", "2")->Ok()) << "or by number";

    const auto broken = LoadWith("\"OutQuad\"", "\"Wobbly\"");
    // This has to stop the test, since front() below needs at least one error.
    ASSERT_FALSE(broken->Ok());
    const std::string error = broken->Errors().front().ToString();
    EXPECT_NE(error.find("Hangar.json"), std::string::npos) << error;
    EXPECT_NE(error.find("swapEase"), std::string::npos) << error;
}

}  // namespace
