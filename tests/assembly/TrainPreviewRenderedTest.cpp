#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <stb/stb_image.h>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

// Mesa leaks a little on its own at exit, so the window run is checked without the leak report.
const std::string kOffscreen = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0";

TEST(TrainPreviewRenderedTest, BothTrainsShowTheirSidesColours) {
    testsupport::TempFolder folder;
    const auto shot = folder.Path() / "trains.png";
    const auto run = testsupport::RunGameWith(
        kOffscreen, "--scene train-preview --frames 90 --size 640x360 --screenshot " + shot.string() +
                        " --data-dir " + folder.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(shot.c_str(), &width, &height, &channels, 3), stbi_image_free);
    ASSERT_TRUE(pixels) << "not a readable PNG";
    int playerBlue = 0;
    int enemyRed = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels.get() + static_cast<std::size_t>(i) * 3;
        playerBlue += p[2] > 200 && p[0] < 90 ? 1 : 0;
        enemyRed += p[0] > 170 && p[1] < 90 && p[2] < 80 ? 1 : 0;
    }
    // Stripes along every carriage and locomotive, in view at once.
    EXPECT_GT(playerBlue, 150) << "player blue pixels";
    EXPECT_GT(enemyRed, 100) << "enemy red pixels";
}

}  // namespace
