#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace {

bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped initial train's carriage count.
std::size_t InitialCarriages() {
    const auto initial = nlohmann::json::parse(
        ReadAll(std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "data/InitialTrain.json"));
    return initial["train"]["carriages"].size();
}

// The way a player does it: the real game opened on the hangar scene in a real X server, and
// one click of the left button (xdotool) on the install button, which for the first carriage
// reads "Uninstall". The train must have lost that carriage. Every wait
// is bounded, and the game ends itself after a few seconds.
TEST(HangarClickTest, AClickOnUninstallInARealWindowTakesThatCarriageOffTheTrain) {
    for (const char* program : {"xvfb-run", "xdotool"}) {
        if (!Installed(program)) {
            GTEST_SKIP() << program << " is not installed (./dev deps installs it)";
        }
    }
    ASSERT_GE(InitialCarriages(), 2u) << "the initial train must keep a carriage after the click";
    testsupport::TempFolder folder;
    const auto script = folder.Path() / "click.sh";
    const auto log = folder.Path() / "run.log";
    {
        std::ofstream out(script);
        out << "set -u\n"
            << RAILGUARD_BINARY << " --scene Hangar --seconds 5 --data-dir " << folder.Path().string()
            << " &\n"
            << "run=$!\n"
            << "window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Railguard$' | head -n 1)\n"
            << "if [ -z \"$window\" ]; then kill $run; wait $run; exit 11; fi\n"
            // The install button stands at the bottom centre, above the bottom bar.
            << "timeout 10 xdotool sleep 1.5 mousemove --window \"$window\" 640 528 click 1 "
               "|| { kill $run; wait $run; exit 12; }\n"
            << "wait $run\n";
    }
    const std::string command =
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout "
        "120 xvfb-run -a -s '-screen 0 1280x720x24' bash " +
        script.string() + " >" + log.string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(log);

    // The run's own log tells what the click did to the train.
    const std::string runLog = ReadAll(folder.Path() / "railguard.log");
    EXPECT_NE(runLog.find("Hangar: carriage uninstalled; the train has " +
                          std::to_string(InitialCarriages() - 1) + " carriages"),
              std::string::npos)
        << runLog << "\n"
        << ReadAll(log);
}

}  // namespace
