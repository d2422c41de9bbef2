/*
 * Runs the game as a separate process on a scene written for the purpose, takes a screenshot and
 * measures the outline in its pixels. The scene must be in the temporary content before the run,
 * and the picture is loaded after the exit code and the log have passed. Two colour tests sort
 * pixels into outline, box or neither. The left half of the picture holds the outlined box and the
 * right half the plain one; the bounds found on the left give the centre from which rays measure
 * the ring.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/GameProcess.h"
#include "support/Picture.h"
#include "support/TempContent.h"
#include "support/TempFolder.h"

namespace {

using testsupport::Picture;

// Mesa's GL driver leaks a little on its own at exit, so the window run is checked without
// the leak report.
const std::string kOffscreen = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0";

// Two green boxes turned to show three faces, on the left one stretched and outlined in
// magenta, on the right a plain one, before a grey sky.
constexpr const char* kScene = R"({"type": "Scene", "objects": [
  {"name": "Look", "components": [{"type": "SceneLighting", "fog": false, "ambientColor": [0.5, 0.5, 0.5, 1]}]},
  {"name": "Eye", "position": [0, 0, -10], "tag": "MainCamera",
   "components": [{"type": "Camera", "fieldOfView": 40, "clearColor": [0.5, 0.5, 0.5, 1]}]},
  {"name": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light", "intensity": 0.6}]},
  {"name": "Outlined", "position": [-2, 0, 0], "rotation": [-25, 35, 0], "scale": [1.6, 1, 1],
   "components": [{"type": "MeshRenderer", "primitive": "Box", "material": {"color": [0.1, 0.8, 0.1, 1]}},
                  {"type": "Outline", "color": [1, 0, 1, 1], "width": 8}]},
  {"name": "Plain", "position": [2, 0, 0], "rotation": [-25, 35, 0],
   "components": [{"type": "MeshRenderer", "primitive": "Box", "material": {"color": [0.1, 0.8, 0.1, 1]}}]}
]})";

// Channels run from 0 to 255. Magenta needs strong red and blue with little green, so a pixel
// mixed heavily with the grey sky or the green box no longer counts.
bool IsOutline(const unsigned char* p) {
    return p[0] > 200 && p[1] < 70 && p[2] > 200;
}
// Green has to lead both other channels by more than 30. The faces may therefore differ in
// brightness, while the grey sky, with its equal channels, is left out.
bool IsBox(const unsigned char* p) {
    return p[1] > 60 && p[1] > p[0] + 30 && p[1] > p[2] + 30;
}

// Starts inside out, so the first matching pixel sets all four edges. If nothing matches, x1 - x0
// stays far below zero and a check on the width fails.
struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};

// The bounds of the box-coloured pixels in columns [from, to).
Box FindBox(const Picture& picture, int from, int to) {
    Box box;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = from; x < to; ++x) {
            if (IsBox(picture.At(x, y))) {
                box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
            }
        }
    }
    return box;
}

int CountOutline(const Picture& picture, int from, int to) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = from; x < to; ++x) {
            count += IsOutline(picture.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST(OutlineRenderedTest, AnOutlinedBoxIsRingedInItsColourAndAPlainOneIsNot) {
    testsupport::TempContent content;
    content.CopyFrom(RAILGUARD_SOURCE_CONTENT_DIR);
    content.Write("scenes/outline-test.json", kScene);
    testsupport::TempFolder folder;
    const auto shot = folder.Path() / "outline.png";
    const auto run = testsupport::RunGameWith(
        kOffscreen, "--content " + content.Root().string() +
                        " --scene outline-test --frames 3 --size 640x360 --screenshot " + shot.string() +
                        " --data-dir " + folder.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    const Picture picture = testsupport::LoadPicture(shot);
    ASSERT_TRUE(picture.pixels) << "not a readable PNG";
    const int middle = picture.width / 2;

    const Box outlined = FindBox(picture, 0, middle);
    ASSERT_GT(outlined.x1 - outlined.x0, 40) << "the outlined box is in view";
    EXPECT_GT(CountOutline(picture, 0, middle), 300);
    EXPECT_EQ(CountOutline(picture, middle, picture.width), 0) << "the plain box has none";
    EXPECT_GT(FindBox(picture, middle, picture.width).x1, middle) << "the plain box is in view";

    // From the middle of the outlined box out in every direction, past its edges and corners:
    // box, then the band of the outline (about 4 pixels on this 360-pixel screen), then sky.
    const int cx = (outlined.x0 + outlined.x1) / 2, cy = (outlined.y0 + outlined.y1) / 2;
    // Sixteen rays, pi / 8 or 22.5 degrees apart, so step 4 points straight down the picture and
    // step 8 to the left.
    for (int step = 0; step < 16; ++step) {
        const double angle = step * 3.14159265358979 / 8.0;
        const double dx = std::cos(angle), dy = std::sin(angle);
        int boxEnd = -1, bandStart = -1, bandEnd = -1;
        for (int r = 0; r < 200; ++r) {
            const int x = cx + static_cast<int>(std::lround(dx * r));
            const int y = cy + static_cast<int>(std::lround(dy * r));
            // Stopping at the middle column keeps a ray out of the half that belongs to the plain
            // box.
            if (x < 0 || y < 0 || x >= middle || y >= picture.height) {
                break;
            }
            const unsigned char* p = picture.At(x, y);
            // boxEnd no longer moves once the outline has begun, so green pixels further out
            // cannot hide a gap.
            if (IsBox(p) && bandStart < 0) {
                boxEnd = r;
            } else if (IsOutline(p)) {
                bandStart = bandStart < 0 ? r : bandStart;
                bandEnd = r;
            }
        }
        ASSERT_GE(boxEnd, 0) << "direction " << step;
        ASSERT_GE(bandStart, 0) << "no outline in direction " << step;
        // One pixel in between is tolerated, such as a blended edge: a box ending at r = 60 and a
        // band starting at 62 differ by 2 and pass.
        EXPECT_LE(bandStart - boxEnd, 2) << "a gap between box and outline in direction " << step;
        EXPECT_GE(bandEnd - bandStart + 1, 3) << "direction " << step;
        // Both ends belong to the band, so r = 62 to 65 is 4 pixels. The upper limit leaves room
        // for rays that cross the band at a slant.
        EXPECT_LE(bandEnd - bandStart + 1, 12) << "direction " << step;
    }
}

}  // namespace
