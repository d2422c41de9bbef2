#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/content/AssetDatabase.h"
#include "platform/content/ContentChecker.h"
#include "support/GameProcess.h"
#include "support/TempContent.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGame;

// The shipped content with one mistake in its plugable collection.
void BreakCopy(const testsupport::TempContent& copy) {
    copy.CopyFrom(RAILGUARD_SOURCE_CONTENT_DIR);
    const auto path = copy.Root() / "data" / "Plugables.json";
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string json = text.str();
    const std::string good = "\"burstCount\": 4";
    json.replace(json.find(good), good.size(), "\"burstCount\": \"four\"");
    std::ofstream(path) << json;
}

}  // namespace

TEST(ContentChecker, ShippedContentIsClean) {
    std::ostringstream summary;
    std::ostringstream problems;
    EXPECT_EQ(platform::ContentChecker::Run(RAILGUARD_SOURCE_CONTENT_DIR, summary, problems), 0)
        << problems.str();
    EXPECT_EQ(problems.str(), "");
    const std::string text = summary.str();
    EXPECT_EQ(text.rfind("Content is clean: ", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line";
}

TEST(ContentChecker, ABrokenCopyFailsNamingThePlace) {
    testsupport::TempContent copy;
    BreakCopy(copy);
    std::ostringstream summary;
    std::ostringstream problems;
    EXPECT_EQ(platform::ContentChecker::Run(copy.Root(), summary, problems), 1);
    EXPECT_EQ(summary.str(), "");
    EXPECT_EQ(problems.str(),
              "data/Plugables.json: /items/2/shootData/burstCount: expected an integer, found string\n"
              "1 problem in " +
                  copy.Root().string() + "\n");
}

TEST(ContentChecker, TheGameChecksContentFromTheCommandLine) {
    const GameRun clean = RunGame("--check-content");
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_NE(clean.output.find("Content is clean"), std::string::npos);

    testsupport::TempContent copy;
    BreakCopy(copy);
    const GameRun broken = RunGame("--check-content " + copy.Root().string());
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.output.find("data/Plugables.json: /items/2/shootData/burstCount: expected an integer"),
              std::string::npos)
        << broken.output;

    const GameRun refused = RunGame("--headless --frames 1 --data-dir " + (copy.Root() / "saves").string() +
                                    " --content " + copy.Root().string());
    EXPECT_EQ(refused.exitCode, 1) << "the game does not start on broken content";
    EXPECT_NE(refused.output.find("burstCount"), std::string::npos);
}

TEST(ContentChecker, FilesWithAFormatOfTheirOwnAreCheckedByTheirOwner) {
    testsupport::TempContent content;
    content.WriteEmptyStartScene();
    content.Write("ui/icons.json", R"({"icons": {"gear": [{"shape": "star"}]}})");
    content.Write("ui/fonts.json",
                  R"({"fonts": {"default": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}})");
    std::ostringstream summary;
    std::ostringstream problems;
    EXPECT_EQ(platform::ContentChecker::Run(content.Root(), summary, problems), 1);
    EXPECT_EQ(problems.str(), "ui/icons.json: /icons/gear/0/shape: unknown shape 'star'\n1 problem in " +
                                  content.Root().string() + "\n");
    const auto assets = platform::AssetDatabase::Load(content.Root());
    EXPECT_TRUE(assets->Ok()) << "the asset database leaves them to their owners";
    EXPECT_EQ(assets->ForeignFiles().size(), 2u);
}
