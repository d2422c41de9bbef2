/*
 * Starts the program and picks one of its ways to run. Content checks and simulations return
 * before an engine is made here; otherwise the engine is set up with preferences, audio, fonts and
 * icons, and then plays either one resolved battle or the game from a scene. Both kinds of play go
 * through RunHeadless or RunWindow, with a hook after each frame that can end the run. The order
 * of the local variables matters, as they are destroyed in reverse and later ones point into
 * earlier ones.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "AppOptions.h"
#include "AutoPlayer.h"
#include "BattleLaunch.h"
#include "BattleSimulator.h"
#include "FlowEventLog.h"
#include "HeadlessLoop.h"
#include "SceneFile.h"
#include "WindowLoop.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/audio/RecordingAudioDevice.h"
#include "platform/backend/audio/SdlAudioDevice.h"
#include "platform/backend/sdl/ProgramFolder.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/ContentChecker.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/ContentFolder.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/EventServices.h"
#include "platform/services/PreferenceStore.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/IconLibrary.h"

namespace {

std::uint32_t ChooseSeed(const AppOptions& options) {
    if (options.seedGiven) {
        return options.seed;
    }
    // Keeps the low 32 bits of the clock's count. The seed is logged below, so a run can be
    // repeated by giving it.
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The folder given with --content, else the one installed with the program or beside it.
std::optional<std::filesystem::path> ChooseContentFolder(const AppOptions& options) {
    if (options.contentDir) {
        return options.contentDir;
    }
    const auto programFolder = platform::ProgramFolder();
    if (auto found = platform::ContentFolder::Find(programFolder)) {
        return found;
    }
    std::cerr << "The game's content is not where it should be; looked in:\n";
    for (const auto& candidate : platform::ContentFolder::Candidates(programFolder)) {
        std::cerr << "  " << candidate.string() << '\n';
    }
    std::cerr << "Give its folder with --content DIR.\n";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    // A folder given with the check is used as it is, before the search, so the check works where
    // no content is installed.
    if (options.checkContent && !options.checkContentDir.empty()) {
        return platform::ContentChecker::Run(options.checkContentDir, std::cout, std::cerr);
    }
    const auto chosen = ChooseContentFolder(options);
    if (!chosen) {
        return EXIT_FAILURE;
    }
    const std::filesystem::path contentDir = *chosen;
    // Written back because RunWindow reads options.contentDir without testing it when it loads the
    // window icon.
    options.contentDir = contentDir;
    if (options.checkContent) {
        return platform::ContentChecker::Run(contentDir, std::cout, std::cerr);
    }
    const auto dataDir = platform::DataDirectory::Resolve(options.dataDir);
    platform::DataDirectory::Ensure(dataDir);
    const auto logDir = platform::DataDirectory::ResolveLogs(options.dataDir);
    // Without a log folder the game still runs, only with no log file.
    if (platform::DataDirectory::Ensure(logDir)) {
        platform::Log::OpenFile(logDir / "railguard.log");
    }
    const std::uint32_t seed = ChooseSeed(options);
    platform::Log::Info("Railguard {} (seed {}, data in {}, log in {}, content in {})", RAILGUARD_VERSION,
                        seed, dataDir.string(), logDir.string(), contentDir.string());

    // Loaded before the engine so that it outlives every object that refers to it.
    const auto content = platform::AssetDatabase::Load(contentDir);
    // The whole list is logged before Ok() decides, so one start shows every problem and not just
    // the first.
    for (const auto& e : content->Errors()) {
        if (e.IsError()) {
            platform::Log::Error("{}", e.ToString());
        } else {
            platform::Log::Warning("{}", e.ToString());
        }
    }
    if (!content->Ok()) {
        return EXIT_FAILURE;
    }
    if (auto missing = platform::SceneManager::MissingBuildList(*content)) {
        platform::Log::Error("{}", missing->ToString());
        return EXIT_FAILURE;
    }
    // Stays empty for ordinary play, which is what the later test of `battle` goes by.
    std::optional<BattleLaunch> battle;
    if (options.battle || options.scenario) {
        int exitCode = EXIT_SUCCESS;
        battle = BattleLaunch::Resolve(*content, options, std::cerr, exitCode);
        if (!battle) {
            return exitCode;
        }
        // Simulated battles run in child processes, so this one returns without making an engine.
        if (options.simulateRuns) {
            return BattleSimulator::Run(options, contentDir, std::cout, std::cerr);
        }
    }
    platform::Engine engine(seed);
    engine.Global<platform::PreferenceStore>() = platform::PreferenceStore(dataDir / "prefs.json");
    engine.Global<platform::EventServices>().UseFolder(dataDir);
    auto& audio = engine.Global<platform::AudioSystem>();
    audio.SetContentFolder(contentDir / "sounds");
    // The audio system takes ownership of the device; this bare pointer is kept to write the
    // recording after the run, and stays null when none was asked for.
    platform::RecordingAudioDevice* recorder = nullptr;
    if (options.recordAudio) {
        auto device = std::make_unique<platform::RecordingAudioDevice>();
        recorder = device.get();
        // Recording takes the place of the sound card even with a window. Headless play without
        // recording sets no device.
        audio.SetDevice(std::move(device));
    } else if (!options.headless) {
        audio.SetDevice(platform::SdlAudioDevice::Open(audio));
    }

    engine.Global<platform::FontLibrary>().LoadTable(contentDir / "ui" / "fonts.json");
    engine.Global<platform::IconLibrary>().Load(contentDir / "ui" / "icons.json");

    // Scenes come after the audio set-up: the sources they make look their clips up at once.
    auto& scenes = engine.Global<platform::SceneManager>();
    scenes.SetContent(*content);
    // A launched battle has its own start, hook and result line, and returns before the event log,
    // the auto player and scene loading.
    if (battle) {
        if (auto failed = battle->Start(engine, std::cerr)) {
            return *failed;
        }
        // Taken after Start, so the wall time covers the play and not the set-up.
        const auto wallStart = std::chrono::steady_clock::now();
        // In a window no hook is passed, so the end of the battle does not end the run there.
        const int exitCode = options.headless
                                 ? RunHeadless(engine, options, [&] { return battle->AfterStep(engine); })
                                 : RunWindow(engine, options);
        if (options.headless) {
            // RunHeadless calls the hook only after a step, so this call covers a run whose limit
            // ended it before the first frame.
            battle->AfterStep(engine);
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
            std::cout << battle->ResultLine(wall.count()) << std::endl;
        }
        return exitCode;
    }
    // Declared before the log, which keeps a pointer to it and so must be destroyed first.
    std::ofstream eventFile;
    std::ostream* eventOut = nullptr;
    if (options.events) {
        if (*options.events == "-") {
            eventOut = &std::cout;
        } else {
            // Opened before play begins, so a bad path ends the program at once; an existing file
            // is emptied.
            eventFile.open(*options.events, std::ios::trunc);
            if (!eventFile) {
                std::cerr << "--events: cannot write " << *options.events << '\n';
                return EXIT_FAILURE;
            }
            eventOut = &eventFile;
        }
    }
    // Made after the engine and so destroyed before it, while the manager it unsubscribes from can
    // still be there.
    FlowEventLog events(eventOut);
    AutoPlayer player;
    const auto afterStep = [&] {
        // The log looks first, so it sees the frame as the game left it and not what the auto
        // player does next.
        events.AfterStep(engine);
        if (options.autoplay) {
            player.AfterStep(engine);
        }
        // With 3 battles asked for, the run ends after the frame in which the third result is
        // counted. Without --battles this stays false and the hook never ends the run.
        return options.battles && events.BattlesEnded() >= *options.battles;
    };
    if (options.scene) {
        std::string error;
        if (!OpenNamedScene(engine, *content, *options.scene, error)) {
            platform::Log::Error("Cannot open the scene: {}", error);
            return EXIT_FAILURE;
        }
    } else {
        scenes.LoadSceneAsync(0);
    }

    const int exitCode =
        options.headless ? RunHeadless(engine, options, afterStep) : RunWindow(engine, options, afterStep);
    // The recording is complete only once the loop is over. A failed write returns failure even if
    // the run itself went well.
    if (recorder && !recorder->WriteWav(*options.recordAudio)) {
        return EXIT_FAILURE;
    }
    return exitCode;
}
