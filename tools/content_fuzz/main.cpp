// Mutates copies of a content folder and runs the content check and a short headless game
// on each, counting crashes (signals, aborts, sanitizer reports), hangs (timeouts) and
// floods (runs that print more than a person can read). Exits 1 when it finds any.
//
//   railguard_content_fuzz --game build/release/railguard --content content --count 1000
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "ChildProcess.h"
#include "ContentMutator.h"

namespace fs = std::filesystem;
using namespace contentfuzz;

namespace {

// 1 << 20 is 1048576 bytes. Output of exactly this size still passes, as the comparison is strict.
constexpr std::uintmax_t kFloodBytes = 1 << 20;

// An empty `game` or `content` means the option was not given, and Parse then refuses the command
// line. Cases run from `first` to `first + count - 1`.
struct Options {
    fs::path game;
    fs::path content;
    fs::path work;
    int count = 20;
    int first = 0;
    std::uint64_t seed = 1;
    int jobs = 1;
    double timeoutSeconds = 30.0;
    double gameSeconds = 2.0;
    std::vector<std::string> scenes;  // taken in turn; none: the build's first scene
};

void Usage() {
    std::cerr
        << "usage: railguard_content_fuzz --game PATH --content DIR [--count N] [--first I] [--seed S]\n"
           "       [--jobs J] [--timeout SECONDS] [--game-seconds SECONDS] [--work DIR] [--scene NAME]...\n"
           "Mutation I depends only on S and I, so --first I --count 1 repeats one of them; the game\n"
           "runs the --scene names in turn (none: the build's first scene).\n";
}

// Returns nothing for an unknown option, a missing value or a number that does not convert, and
// main answers each of these with the usage text.
std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a name in last place is an error.
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        // Steps over the value, so the loop moves on two arguments at a time.
        const std::string value = argv[++i];
        try {
            if (arg == "--game") {
                o.game = fs::absolute(value);
            } else if (arg == "--content") {
                o.content = fs::absolute(value);
            } else if (arg == "--work") {
                o.work = fs::absolute(value);
            } else if (arg == "--count") {
                o.count = std::stoi(value);
            } else if (arg == "--first") {
                o.first = std::stoi(value);
            } else if (arg == "--seed") {
                o.seed = std::stoull(value);
            } else if (arg == "--jobs") {
                o.jobs = std::max(1, std::stoi(value));
            } else if (arg == "--timeout") {
                o.timeoutSeconds = std::stod(value);
            } else if (arg == "--scene") {
                o.scenes.push_back(value);
            } else if (arg == "--game-seconds") {
                o.gameSeconds = std::stod(value);
            } else {
                return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (o.game.empty() || o.content.empty()) {
        return std::nullopt;
    }
    if (o.work.empty()) {
        // The process id keeps fuzzers running at the same time out of each other's folders.
        o.work = fs::temp_directory_path() / ("railguard-fuzz-" + std::to_string(::getpid()));
    }
    return o;
}

// Searches the text as well as relying on the exit status, because UndefinedBehaviorSanitizer can
// print "runtime error:" and let the program carry on to a normal exit.
bool SanitizerReport(const std::string& output) {
    return output.find("SUMMARY: AddressSanitizer") != std::string::npos ||
           output.find("SUMMARY: UndefinedBehaviorSanitizer") != std::string::npos ||
           output.find("ERROR: AddressSanitizer") != std::string::npos ||
           output.find("ERROR: LeakSanitizer") != std::string::npos ||
           output.find("runtime error:") != std::string::npos;
}

// What is wrong with how a run ended, or nothing when it ended as a program should: with
// 0, or 1 after reporting bad content.
std::optional<std::string> Fault(const RunOutcome& run) {
    // The order decides the label when several things went wrong: a timeout wins over a signal,
    // and a flood is reported only for a run that otherwise ended well. Tally::Count reads the
    // first word of these strings, so the wording here and there must agree.
    if (run.timedOut) {
        return std::string("hang");
    }
    if (run.signalled) {
        return "crash (signal " + std::to_string(run.code) + ")";
    }
    if (SanitizerReport(run.outputTail)) {
        return std::string("crash (sanitizer report)");
    }
    if (run.code != 0 && run.code != 1) {
        return "crash (exit status " + std::to_string(run.code) + ")";
    }
    if (run.outputBytes > kFloodBytes) {
        return "flood (" + std::to_string(run.outputBytes) + " bytes of output)";
    }
    return std::nullopt;
}

// Shared by all workers. Count does not lock, so its caller must hold `mutex`; main reads the
// totals without it once the workers have been joined.
struct Tally {
    std::mutex mutex;
    int crashes = 0;
    int hangs = 0;
    int floods = 0;
    int refused = 0;  // mutations the check rejected
    int gameRuns = 0;

    void Count(const std::string& fault) {
        if (fault.rfind("hang", 0) == 0) {
            ++hangs;
        } else if (fault.rfind("flood", 0) == 0) {
            ++floods;
        } else {
            // Whatever is neither a hang nor a flood counts as a crash, including sanitizer
            // reports and odd exit statuses.
            ++crashes;
        }
    }
};

// The last `lines` lines of `text`, each cut to a readable length.
std::string LastLines(const std::string& text, std::size_t lines) {
    constexpr std::size_t kLineLength = 200;
    std::vector<std::string> kept;
    std::size_t end = text.size();
    // Walks backwards, with `end` just past the current line. For "a\nb\n" the first step finds an
    // empty line after the last newline and skips it, then come "b" and "a", each inserted at the
    // front to restore the order. Empty lines do not count towards `lines`.
    while (kept.size() < lines && end > 0) {
        const std::size_t newline = text.rfind('\n', end - 1);
        const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
        if (end > start) {
            std::string line = text.substr(start, std::min(end - start, kLineLength));
            kept.insert(kept.begin(), end - start > kLineLength ? line + "..." : line);
        }
        if (newline == std::string::npos) {
            break;
        }
        end = newline;
    }
    std::string result;
    for (const std::string& line : kept) {
        result += "    " + line + "\n";
    }
    return result;
}

// Runs one mutation from start to finish. Everything it writes goes under a folder named after the
// index, so workers with different indexes do not collide.
void RunCase(const Options& o, int index, Tally& tally) {
    const fs::path dir = o.work / std::to_string(index);
    // Clears what an earlier run left under the same index, so the copy starts from nothing.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path content = dir / "content";
    fs::copy(o.content, content, fs::copy_options::recursive);
    // seed_seq keeps 32 bits of each value, so the 64-bit seed is passed as two halves. Seed 1
    // with index 7 gives {1, 0, 7}, whatever the number of jobs or the starting index.
    std::seed_seq seeds{static_cast<std::uint32_t>(o.seed), static_cast<std::uint32_t>(o.seed >> 32),
                        static_cast<std::uint32_t>(index)};
    std::mt19937_64 random(seeds);
    // The copy must be complete by now, because the constructor lists the files at once.
    const std::string mutation = ContentMutator(content).Mutate(random);
    const auto timeout = std::chrono::milliseconds(static_cast<long long>(o.timeoutSeconds * 1000));

    // The check and the game both run on the same spoiled copy, and the game runs even if the
    // check refused it. Each gets the full timeout, and both logs stay beside the copy.
    const RunOutcome check =
        RunChild({o.game.string(), "--check-content", content.string()}, dir / "check.log", timeout);
    // The game's own seed is fixed at 1, so runs differ by their content and scene, not by that
    // seed.
    std::vector<std::string> gameArgs = {
        o.game.string(),         "--headless", "--content", content.string(), "--data-dir",
        (dir / "data").string(), "--seed",     "1",         "--seconds",      std::to_string(o.gameSeconds)};
    if (!o.scenes.empty()) {
        // The index picks the scene, so repeating a case repeats its scene: with three scenes,
        // index 7 takes 7 % 3 = 1, the second.
        gameArgs.insert(gameArgs.end(),
                        {"--scene", o.scenes[static_cast<std::size_t>(index) % o.scenes.size()]});
    }
    const RunOutcome game = RunChild(gameArgs, dir / "game.log", timeout);

    // Taken only after both children have ended, so cases run in parallel. It is held to the end
    // of the function, which also keeps the printed lines of one case together.
    std::lock_guard lock(tally.mutex);
    ++tally.gameRuns;
    if (check.code == 1 && !check.signalled && !check.timedOut) {
        ++tally.refused;
    }
    bool failed = false;
    // The two runs are judged separately, so one case can add two faults to the totals.
    for (const auto& [what, run] : {std::pair{"check", &check}, std::pair{"game", &game}}) {
        if (auto fault = Fault(*run)) {
            tally.Count(*fault);
            failed = true;
            std::cout << "#" << index << " " << what << " " << *fault << " after " << mutation << "\n"
                      << LastLines(run->outputTail, 6);
        }
    }
    // This adds to no count and leaves `failed` alone, so on its own it neither changes the exit
    // status nor keeps the folder.
    if (!check.timedOut && check.code == 0 && game.code == 1 && !game.signalled) {
        // Content the check passed that the game refused: the check missed something.
        std::cout << "#" << index << " note: the check passed content the game refused, after " << mutation
                  << "\n"
                  << LastLines(game.outputTail, 3);
    }
    if (!failed) {
        fs::remove_all(dir);
    }
}

}  // namespace

// Exits with 2 for a bad command line, 0 when no fault was found and 1 otherwise.
int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        Usage();
        return 2;
    }
    const Options& o = *options;
    // A sanitizer's report ends the run with a status of its own, never mistaken for the
    // checker's "bad content".
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const char* old = std::getenv(name);
        // Appends to options already set: "detect_leaks=0" becomes "detect_leaks=0:exitcode=86".
        // Status 86 is neither 0 nor 1, so Fault reports it as a crash. The environment is changed
        // before any thread starts, since setenv must not run alongside other threads reading it.
        const std::string value = (old && *old ? std::string(old) + ":" : std::string()) + "exitcode=86";
        ::setenv(name, value.c_str(), 1);
    }
    fs::create_directories(o.work);
    const auto start = std::chrono::steady_clock::now();
    Tally tally;
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < o.jobs; ++j) {
        workers.emplace_back([&] {
            // Each increment hands out an index once, so a worker stuck on a slow case does not
            // hold up the others. With --first 100 and --count 3 the cases are 100, 101 and 102.
            for (int i = next++; i < o.count; i = next++) {
                RunCase(o, o.first + i, tally);
            }
        });
    }
    // The workers hold references to `tally`, `next` and `o`, so they must end before the totals
    // are read and before main returns.
    for (std::thread& w : workers) {
        w.join();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << o.count << " mutations (seed " << o.seed << ", first " << o.first << "): " << tally.crashes
              << " crashes, " << tally.hangs << " hangs, " << tally.floods << " floods; the check refused "
              << tally.refused << "; " << seconds << " s\n";
    const bool clean = tally.crashes == 0 && tally.hangs == 0 && tally.floods == 0;
    if (clean) {
        // Removes the whole work folder, also one given with --work, along with anything else
        // stored in it.
        fs::remove_all(o.work);
    } else {
        std::cout << "failing copies are kept in " << o.work.string() << "\n";
    }
    return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}
