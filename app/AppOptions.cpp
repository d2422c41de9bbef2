/*
 * Turns the command line into a filled AppOptions, or into an exit status when the program should
 * stop there. The validators judge single values while CLI11 parses; rules that span several
 * options are checked afterwards, in order, and the first one broken writes its reason to standard
 * error and ends the parse with status 2. Values that need more than a plain conversion, such as
 * the window size and the list of enemies, are first held as local text and unpacked once parsing
 * has succeeded.
 */
#include "AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// The exit status of a command-line program called wrongly.
constexpr int kUsageError = 2;

// A whole number of frames from 1 up to what a 64-bit count holds; anything else (a fraction,
// a sign, a number too large to count to) would never end the run.
const CLI::Validator kFrameCount(
    [](std::string& text) {
        // CLI11 takes an empty string from a validator as acceptance and other text as the reason
        // for refusal. Here "1.5" stops at the point and is not a whole number, while "-5" parses
        // in full and is only refused by the last test.
        std::int64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, value);
        // Tested before the general error, so that a count of twenty nines is called too large
        // rather than not a number.
        if (error == std::errc::result_out_of_range) {
            return std::string("is too large");
        }
        if (error != std::errc() || at != end) {
            return std::string("must be a whole number");
        }
        return value > 0 ? std::string() : std::string("must be greater than 0");
    },
    "N > 0");

// Seconds: a finite number above 0 (infinity and not-a-number would never end the run).
const CLI::Validator kSeconds(
    [](std::string& text) {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // strtod stops at the first character it cannot use, so "12s" leaves `end` short of the
        // text's end. Empty text needs its own test, because there the start and the end are the
        // same place.
        if (text.empty() || end != text.c_str() + text.size()) {
            return std::string("must be a number");
        }
        // strtod also reads "inf" and "nan", and gives infinity for a number too large for a
        // double, such as "1e999".
        if (!std::isfinite(value)) {
            return std::string("must be a finite number");
        }
        return value > 0.0 ? std::string() : std::string("must be greater than 0");
    },
    "S > 0");

// "WxH" with both sides at least 1.
const CLI::Validator kSize(
    [](std::string& text) {
        int w = 0, h = 0;
        char x = 0, extra = 0;
        // The last %c is there to catch trailing text: "1280x720" gives exactly three conversions,
        // "1280x720p" gives four and "1280x" gives two, so only the first passes.
        if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') ||
            w < 1 || h < 1) {
            return std::string("must be WIDTHxHEIGHT, for instance 1280x720");
        }
        return std::string();
    },
    "WxH");
}  // namespace

// `options` is written while parsing goes on, so it may be partly filled when an exit status is
// returned; use it only when nothing is returned.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options) {
    CLI::App app{"Railguard: a battle game about armed trains"};
    app.set_version_flag("--version", std::string("railguard ") + RAILGUARD_VERSION);
    app.add_flag("--headless", options.headless,
                 "Run without a window or sound, at a fixed step, as fast as possible");
    app.add_option("--frames", options.frames, "Stop after N frames")->check(kFrameCount);
    app.add_option("--seconds", options.seconds, "Stop after S seconds of game time")->check(kSeconds);
    auto* seed = app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--data-dir", options.dataDir,
                   "Folder for saves and logs (default: saves in $XDG_DATA_HOME/railguard, logs in "
                   "$XDG_STATE_HOME/railguard)");
    app.add_option("--content", options.contentDir,
                   "Folder of the game's content (default: the one installed with the game)");
    // The folder may be left out, so an empty checkContentDir does not tell whether the option was
    // given. The count read after parsing does.
    auto* check = app.add_option("--check-content", options.checkContentDir,
                                 "Check all content (of DIR, else of the content folder) and exit")
                      ->expected(0, 1);
    app.add_option("--record-audio", options.recordAudio,
                   "Write the run's sound mix to a WAV file instead of playing it");
    app.add_option("--screenshot", options.screenshot,
                   "Write what the window shows at the end of the run to FILE.png");
    std::string size;
    app.add_option("--size", size, "Window size in points, WIDTHxHEIGHT (default 1280x720)")->check(kSize);
    app.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 or Alt+Enter switches)");
    app.add_option("--scene", options.scene,
                   "Open the scene asset scenes/NAME instead of scene 0, for instance --scene demo");
    std::string battle;
    auto* battleOption =
        app.add_option("--battle", battle,
                       "Fight the initial train (or --player's) against train presets, by index from 0, "
                       "for instance --battle 0,2");
    app.add_option("--player", options.battlePlayer, "The train preset the player fights with in --battle");
    auto* scenario = app.add_option("--scenario", options.scenario, "Fight scenario N's battle (from 0)");
    // Giving both options makes the parse itself fail, so the code after it can treat a scenario
    // and a named battle as exclusive.
    scenario->excludes(battleOption);
    std::string playerAbilities;
    auto* playerAbilitiesOption =
        app.add_option("--player-abilities", playerAbilities,
                       "Who uses the player's abilities in --battle or --scenario: manual (the buttons and "
                       "keys, the default) or auto (the enemy AI's rule)")
            ->check(CLI::IsMember({"manual", "auto"}));
    app.add_flag("--autoplay", options.autoplay,
                 "A bot plays the game: it taps start, confirms briefings and goes from the hangar "
                 "straight to battle");
    app.add_option("--events", options.events,
                   "Write every game-flow move, battle start, wave and result as a JSON line to FILE "
                   "(- for standard output)");
    app.add_option("--battles", options.battles, "Stop once N battles have ended")->check(kFrameCount);
    auto* simulate = app.add_option("--simulate", options.simulateRuns,
                                    "Fight the --battle or --scenario battle RUNS times headless, with seeds "
                                    "1..RUNS, and print one JSON summary");
    auto* jobs = app.add_option("--jobs", options.jobs,
                                "Battles --simulate fights at once (default: one per core; more than RUNS "
                                "fights RUNS at once)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end the run successfully; every other parse error is a usage error.
        const int parserCode = app.exit(e);
        // By now `exit` has printed the help text, the version or the error. CLI11 has a different
        // nonzero code for each kind of error; they all become the one usage status here.
        return parserCode == 0 ? 0 : kUsageError;
    }
    // Seed 0 is both the default and a value the user may ask for, so only the count tells the two
    // apart.
    options.seedGiven = seed->count() > 0;
    // kSize has already accepted this text, so the conversions cannot stop early. Without --size
    // the defaults in AppOptions stay.
    if (!size.empty()) {
        char x = 0;
        std::sscanf(size.c_str(), "%d%c%d", &options.width, &x, &options.height);
    }
    if (options.screenshot && options.headless) {
        std::cerr << "--screenshot needs the window; it cannot be used with --headless\n";
        return kUsageError;
    }
    options.checkContent = check->count() > 0;
    options.battle = battleOption->count() > 0;
    if (options.battle) {
        std::size_t from = 0;
        for (;;) {
            // For "0,2" the first turn finds the comma at 1, stores "0" and goes on from 2; the
            // second finds none, stores "2" and stops. When there is no comma the length passed to
            // substr is huge, and substr cuts it to what is left. "0,,2" keeps its empty middle
            // name.
            const std::size_t comma = battle.find(',', from);
            options.battleEnemies.push_back(battle.substr(from, comma - from));
            if (comma == std::string::npos) {
                break;
            }
            from = comma + 1;
        }
        // Splitting empty text yields one empty name. It is dropped, so that BattleLaunch::Resolve
        // can report an empty queue instead of an unknown preset.
        if (battle.empty()) {
            options.battleEnemies.clear();
        }
    }
    // This also refuses --player next to --scenario, since a scenario brings its own player train.
    if (options.battlePlayer && !options.battle) {
        std::cerr << "--player needs --battle\n";
        return kUsageError;
    }
    if (simulate->count() > 0) {
        if (*options.simulateRuns < 1) {
            std::cerr << "--simulate: RUNS must be at least 1\n";
            return kUsageError;
        }
        if (!options.battle && !options.scenario) {
            std::cerr << "--simulate needs --battle or --scenario\n";
            return kUsageError;
        }
        // Each battle chooses its own seed and runs to its end.
        for (const auto* fixed : {seed, app.get_option("--frames"), app.get_option("--seconds"),
                                  app.get_option("--screenshot"), app.get_option("--record-audio")}) {
            if (fixed->count() > 0) {
                std::cerr << "--simulate picks the seeds and runs every battle to its end; it cannot be "
                             "used with "
                          << fixed->get_name() << "\n";
                return kUsageError;
            }
        }
        // Set only after the loop above has refused --screenshot, so the earlier rule against a
        // screenshot without a window still holds.
        options.headless = true;
    }
    // A job count of 0 means one per core, but only as the default: an explicit --jobs 0 is
    // refused below.
    if (jobs->count() > 0) {
        if (simulate->count() == 0) {
            std::cerr << "--jobs needs --simulate\n";
            return kUsageError;
        }
        if (options.jobs < 1) {
            std::cerr << "--jobs: J must be at least 1\n";
            return kUsageError;
        }
    }
    // Without the option the text is empty, which counts as manual.
    options.playerAbilitiesAuto = playerAbilities == "auto";
    if (playerAbilitiesOption->count() > 0 && !options.battle && !options.scenario) {
        std::cerr << "--player-abilities needs --battle or --scenario\n";
        return kUsageError;
    }
    // As --simulate needs one of these two battles, this rule keeps the three options out of
    // simulations as well.
    if ((options.battle || options.scenario) && (options.autoplay || options.events || options.battles)) {
        std::cerr << "--autoplay, --events and --battles follow the game itself; they cannot be used with "
                     "--battle or --scenario\n";
        return kUsageError;
    }
    if ((options.battle || options.scenario) && options.scene) {
        std::cerr << "--battle and --scenario open the battle scene; they cannot be used with --scene\n";
        return kUsageError;
    }
    return std::nullopt;
}
