#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/GameProcess.h"
#include "support/Picture.h"
#include "support/TempFolder.h"

namespace {

using testsupport::LoadPicture;
using testsupport::Picture;
using testsupport::RunGameWith;

// Mesa's GL driver leaks a little on its own at exit (a bare SDL window and context probe
// shows it too), so the window runs are checked without the leak report.
const std::string kOffscreen = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0";

TEST(RenderedSmokeTest, TheDemoSceneShowsSkyGroundAndManyColouredObjects) {
    testsupport::TempFolder folder;
    const auto shot = folder.Path() / "demo.png";
    const auto run = RunGameWith(kOffscreen, "--scene demo --frames 20 --size 640x360 --screenshot " +
                                                 shot.string() + " --data-dir " + folder.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture picture = LoadPicture(shot);
    ASSERT_TRUE(picture.pixels) << "not a readable PNG";
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 360);

    // Sky at the top: light and blue-ish, not black.
    const unsigned char* sky = picture.At(320, 5);
    EXPECT_GT(sky[2], 150);
    EXPECT_GT(sky[2], sky[0]);
    // Where the train, trees and rocks stand there is real variety, not a flat fill.
    EXPECT_GT(picture.ColoursIn(0, 120, 640, 360), 40u);
    EXPECT_GT(picture.ColoursIn(200, 120, 480, 300), 15u);
    // The user interface over the scene: the dark banner at the top left, the orange button
    // in the panel at the top right.
    const unsigned char* banner = picture.At(20, 20);
    EXPECT_LT(banner[0], 100);
    EXPECT_LT(banner[2], 110);
    const unsigned char* button = picture.At(505, 30);
    EXPECT_GT(button[0], 180);
    EXPECT_LT(button[2], 80);
    // Ground at the bottom is green more than anything else.
    const unsigned char* ground = picture.At(30, 350);
    EXPECT_GT(ground[1], ground[0]);
    EXPECT_GT(ground[1], ground[2]);
}

// The way a user without a GPU tries it: a real X server (Xvfb), GLX, no driver chosen.
TEST(RenderedSmokeTest, TheDemoSceneShowsInARealXWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (./dev deps installs it)";
    }
    testsupport::TempFolder folder;
    const auto shot = folder.Path() / "x11.png";
    const auto run = RunGameWith(
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "
        "'-screen 0 800x600x24'",
        "--scene demo --frames 10 --size 480x270 --screenshot " + shot.string() + " --data-dir " +
            folder.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture picture = LoadPicture(shot);
    ASSERT_TRUE(picture.pixels);
    EXPECT_EQ(picture.width, 480);
    EXPECT_GT(picture.ColoursIn(0, 90, 480, 270), 40u);
}

TEST(RenderedSmokeTest, WithoutADisplayItSaysSoAndSuggestsHeadless) {
    testsupport::TempFolder folder;
    const auto run =
        RunGameWith("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0",
                    "--frames 1 --data-dir " + folder.Path().string());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST(RenderedSmokeTest, ADisplayThatCannotBeReachedIsAnErrorNotASilentRunIntoNowhere) {
    testsupport::TempFolder folder;
    const auto run =
        RunGameWith("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4711 ASAN_OPTIONS=detect_leaks=0",
                    "--frames 1 --data-dir " + folder.Path().string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cannot reach the display (DISPLAY=:4711)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST(RenderedSmokeTest, WithoutAnOpenGl33ContextItSaysSoAndExitsCleanly) {
    testsupport::TempFolder folder;
    // Mesa then offers nothing newer than 3.0, so the core 3.3 context cannot be made.
    const auto run = RunGameWith(kOffscreen + " MESA_GL_VERSION_OVERRIDE=3.0",
                                 "--frames 1 --data-dir " + folder.Path().string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("OpenGL 3.3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST(RenderedSmokeTest, AScreenshotThatCannotBeWrittenFailsBeforeTheRun) {
    testsupport::TempFolder folder;
    const auto run = RunGameWith(
        kOffscreen, "--frames 1 --screenshot /nonexistent-folder/x.png --data-dir " + folder.Path().string());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("/nonexistent-folder"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Window run ended"), std::string::npos) << "refused before any frame";
}

TEST(RenderedSmokeTest, AnUnknownSceneIsNamedAndTheRunRefused) {
    testsupport::TempFolder folder;
    const auto run =
        RunGameWith("", "--headless --frames 1 --scene Nowhere --data-dir " + folder.Path().string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("no scene asset scenes/Nowhere"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Headless run ended"), std::string::npos) << "refused before any frame";
}

TEST(RenderedSmokeTest, TheDemoSceneAlsoRunsHeadlessWithoutErrors) {
    testsupport::TempFolder folder;
    const auto run =
        RunGameWith("", "--headless --scene demo --frames 30 --data-dir " + folder.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

TEST(RenderedSmokeTest, WindowFlagsAreChecked) {
    EXPECT_NE(RunGameWith("", "--size 0x100 --frames 1").exitCode, 0);
    EXPECT_NE(RunGameWith("", "--size wide --frames 1").exitCode, 0);
    EXPECT_NE(RunGameWith("", "--headless --screenshot x.png --frames 1").exitCode, 0);
}

}  // namespace
