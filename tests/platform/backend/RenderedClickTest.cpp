#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Picture.h"
#include "support/TempFolder.h"

namespace {

using testsupport::LoadPicture;
using testsupport::Picture;

bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Pixels that differ by more than dithering noise in a box of two same-sized pictures.
int ChangedPixels(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    int changed = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = a.At(x, y);
            const unsigned char* q = b.At(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 48) {
                ++changed;
            }
        }
    }
    return changed;
}

bool Green(const unsigned char* p) {
    return p[1] > p[0] + 60 && p[1] > p[2] + 60;
}

// The way a user tries it: the real game in a real X server (Xvfb), the pointer moved and
// the left button pressed by xdotool, once over the demo's TAP button (twice) and once over its
// Music toggle. The picture of the run is compared with one of the same scene left alone.
// Every wait is bounded: the window is waited for with a timeout, each xdotool call has one,
// and the game ends itself after a few seconds of play.
TEST(RenderedClickTest, ClicksInARealXWindowCountTapsAndSwitchTheMusicOff) {
    for (const char* program : {"xvfb-run", "xdotool"}) {
        if (!Installed(program)) {
            GTEST_SKIP() << program << " is not installed (./dev deps installs it)";
        }
    }
    testsupport::TempFolder folder;
    const auto untouched = folder.Path() / "untouched.png";
    const auto clicked = folder.Path() / "clicked.png";
    const auto script = folder.Path() / "click.sh";
    const auto log = folder.Path() / "run.log";
    const std::string game =
        std::string(RAILGUARD_BINARY) + " --scene demo --data-dir " + folder.Path().string();
    {
        std::ofstream out(script);
        out << "set -u\n"
            << game << " --frames 5 --screenshot " << untouched.string() << " || exit 10\n"
            << game << " --seconds 4 --screenshot " << clicked.string() << " &\n"
            << "run=$!\n"
            << "window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Railguard$' | head -n 1)\n"
            << "if [ -z \"$window\" ]; then kill $run; wait $run; exit 11; fi\n"
            << "timeout 10 xdotool mousemove --window \"$window\" 1105 75 click 1 sleep 0.2 click 1 sleep "
               "0.2 "
               "mousemove --window \"$window\" 1000 172 click 1 || { kill $run; wait $run; exit 12; }\n"
            << "wait $run\n";
    }
    const std::string command =
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout "
        "120 xvfb-run -a -s "
        "'-screen 0 1280x720x24' bash " +
        script.string() + " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << ReadAll(log);

    const Picture before = LoadPicture(untouched);
    const Picture after = LoadPicture(clicked);
    ASSERT_TRUE(before.pixels && after.pixels) << ReadAll(log);
    ASSERT_EQ(before.width, 1280);
    ASSERT_EQ(after.width, 1280);
    ASSERT_EQ(after.height, before.height);

    // The counter under the button reads "Taps: 2", not "Taps: 0".
    EXPECT_GT(ChangedPixels(before, after, 1060, 115, 1150, 140), 20) << ReadAll(log);
    // The Music check mark was green and is gone.
    EXPECT_TRUE(Green(before.At(1000, 172)));
    EXPECT_FALSE(Green(after.At(1000, 172))) << ReadAll(log);
    // Nothing else in the panel moved: the button itself looks the same.
    EXPECT_LT(ChangedPixels(before, after, 990, 50, 1060, 100), 10);
}

}  // namespace
