#include <chrono>
#include <cstdlib>

#include "AppOptions.h"
#include "HeadlessLoop.h"
#include "SceneFile.h"
#include "WindowLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/PreferenceStore.h"

namespace {

std::uint32_t ChooseSeed(const AppOptions& options) {
    if (options.seedGiven) {
        return options.seed;
    }
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    const auto dataDir = platform::DataDirectory::Resolve(options.dataDir);
    if (platform::DataDirectory::Ensure(dataDir)) {
        platform::Log::OpenFile(dataDir / "railguard.log");
    }
    const std::uint32_t seed = ChooseSeed(options);
    platform::Log::Info("Railguard {} (seed {}, data in {})", RAILGUARD_VERSION, seed, dataDir.string());

    platform::Engine engine(seed);
    engine.Global<platform::PreferenceStore>() = platform::PreferenceStore(dataDir / "prefs.json");

    if (!options.scene && !options.headless) {
        options.scene = "demo";  // until the game's own scenes boot here
    }
    if (options.scene) {
        std::string error;
        if (!LoadSceneFile(engine, SceneFilePath(*options.scene), error)) {
            platform::Log::Error("Cannot open the scene: {}", error);
            return EXIT_FAILURE;
        }
    }
    return options.headless ? RunHeadless(engine, options) : RunWindow(engine, options);
}
