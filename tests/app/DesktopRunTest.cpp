#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using testsupport::GameRun;
using testsupport::RunGameWith;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string XdgFolders(const std::filesystem::path& root) {
    return "XDG_STATE_HOME=" + (root / "state").string() + " XDG_DATA_HOME=" + (root / "data").string();
}

TEST(DesktopRunTest, LogsGoToTheStateFolderAndThePreviousRunsLogIsKept) {
    testsupport::TempFolder root;
    ASSERT_EQ(RunGameWith(XdgFolders(root.Path()), "--headless --frames 2 --seed 11").exitCode, 0);
    ASSERT_EQ(RunGameWith(XdgFolders(root.Path()), "--headless --frames 2 --seed 22").exitCode, 0);
    const auto logs = root.Path() / "state" / "railguard";
    EXPECT_NE(ReadAll(logs / "railguard.log").find("seed 22"), std::string::npos);
    EXPECT_NE(ReadAll(logs / "railguard.previous.log").find("seed 11"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "data" / "railguard" / "railguard.log"));
}

// A run killed without warning used to leave an empty log: the file was only written when
// its buffer filled or the program ended.
TEST(DesktopRunTest, AKilledRunsLogHoldsWhatItSaid) {
    testsupport::TempFolder data;
    const GameRun run = RunGameWith(
        "timeout -s KILL 4", "--headless --seconds 1000000 --seed 5 --data-dir " + data.Path().string());
    EXPECT_NE(run.exitCode, 0) << "the run ended by itself before it was killed";
    EXPECT_NE(ReadAll(data.Path() / "railguard.log").find("seed 5"), std::string::npos);
}

// With the offscreen driver swaps return at once; the loop must still keep to the display's
// pace instead of drawing as fast as the processor allows.
TEST(DesktopRunTest, AnOffscreenWindowRunKeepsToTheFrameRate) {
    testsupport::TempFolder data;
    const GameRun run =
        RunGameWith("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0",
                    "--scene demo --seconds 2 --size 320x180 --data-dir " + data.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(run.output, match, std::regex("Window run ended after (\\d+) frames")))
        << run.output;
    const int frames = std::stoi(match[1]);
    EXPECT_LE(frames, 130) << "2 s at 60 frames a second is 120 frames";
    EXPECT_GE(frames, 20);
}

}  // namespace
