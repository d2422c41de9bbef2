#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> screenshot;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> contentDir;
    // --check-content, with the folder it names (empty: the content folder in use).
    bool checkContent = false;
    std::filesystem::path checkContentDir;
    std::optional<std::filesystem::path> recordAudio;
    // --battle: the enemy presets in fighting order, each an index or a name (empty names
    // stay in the list, to be refused with the others), and the player's preset.
    bool battle = false;
    std::vector<std::string> battleEnemies;
    std::optional<std::string> battlePlayer;
    std::optional<int> scenario;
    // --player-abilities auto: the player's abilities are used by the enemy AI's rule.
    bool playerAbilitiesAuto = false;
    // --autoplay: a bot plays the game through its buttons; --events: where every game-flow
    // move, battle start, wave and result goes as a JSON line ("-" is standard output);
    // --battles: the run ends once that many battles have ended.
    bool autoplay = false;
    std::optional<std::string> events;
    std::optional<std::int64_t> battles;
    // --simulate RUNS: fight the --battle or --scenario battle with seeds 1..RUNS, --jobs at
    // a time (0: one per core), and print one summary.
    std::optional<int> simulateRuns;
    int jobs = 0;
};

// Parses the command line. Returns the exit code to leave with when the program should not
// go on (after --help, --version or a usage error), else nothing.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);
