/*
 * Fights one battle many times by starting this same program once per seed and merging the results
 * into a single JSON summary. Run keeps up to the allowed number of child processes going, gathers
 * what they print through pipes, and hands each one to Finish when its pipe ends. One thread does
 * all of this, so the list of children needs no lock. After a failure no new battle starts, those
 * still running are normally waited for, and no summary is printed.
 */
#include "BattleSimulator.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimulationSummary.h"

extern char** environ;

namespace {

// A running battle. `output` is the read end of its pipe, and `text` collects both of its streams.
// Finish closes the pipe and reaps the process, so each child must reach it or the kill path in
// Run.
struct Child {
    pid_t pid = -1;
    int output = -1;
    std::uint32_t seed = 0;
    std::filesystem::path dataDir;
    std::string text;
};

// The arguments one battle runs with: the same battle, its own seed and its own data folder,
// so that children never write each other's logs.
std::vector<std::string> ChildArguments(const AppOptions& options, const std::filesystem::path& program,
                                        const std::filesystem::path& contentDir,
                                        const std::filesystem::path& dataDir, std::uint32_t seed) {
    std::vector<std::string> arguments{program.string(), "--headless",     "--content", contentDir.string(),
                                       "--data-dir",     dataDir.string(), "--seed",    std::to_string(seed)};
    if (options.scenario) {
        arguments.insert(arguments.end(), {"--scenario", std::to_string(*options.scenario)});
    } else {
        // Joins the enemies again into the form ParseCommandLine splits, so presets 0 and 2 become
        // "0,2".
        std::string queue;
        for (const std::string& name : options.battleEnemies) {
            queue += (queue.empty() ? "" : ",") + name;
        }
        arguments.insert(arguments.end(), {"--battle", queue});
        if (options.battlePlayer) {
            arguments.insert(arguments.end(), {"--player", *options.battlePlayer});
        }
    }
    if (options.playerAbilitiesAuto) {
        arguments.insert(arguments.end(), {"--player-abilities", "auto"});
    }
    return arguments;
}

// Starts one battle with its output (both streams) on a pipe; nothing when it cannot start.
std::optional<Child> Spawn(const std::vector<std::string>& arguments, std::uint32_t seed,
                           const std::filesystem::path& dataDir, std::ostream& errors) {
    int fds[2];
    // Close-on-exec shuts the original descriptors in the child, while the copies made by dup2
    // onto its two output streams stay open. The pipe can then end once those streams are closed.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        errors << "--simulate: cannot make a pipe for the battle with seed " << seed << '\n';
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    // These pointers borrow from `arguments`, which must stay unchanged until the spawn call
    // returns. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next, whether or not the start worked. While it is open,
    // the pipe never reports its end and Run would wait forever.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (failed != 0) {
        ::close(fds[0]);
        errors << "--simulate: cannot start " << arguments[0] << " for the battle with seed " << seed << '\n';
        return std::nullopt;
    }
    return Child{pid, fds[0], seed, dataDir, {}};
}

// The last line of `text` that is a battle's result line.
nlohmann::json ResultLine(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    nlohmann::json found;
    while (std::getline(lines, line)) {
        // The `false` turns exceptions off: log lines mixed into the output parse to a discarded
        // value, which is not an object and is skipped. If no line fits, the returned value is
        // null.
        nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_object() && parsed.contains("result")) {
            found = std::move(parsed);
        }
    }
    return found;
}

// Waits for the child that has ended and tells whether it fought its battle to a result.
bool Finish(Child& child, SimulationSummary& summary, std::ostream& errors) {
    ::close(child.output);
    // The pipe has ended, but the process may still be shutting down, so this blocks until it is
    // gone. A signal that interrupts the wait only makes it start again.
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(child.dataDir, ignored);
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Results of a battle that ended badly never reach the summary. A battle that exits with 0 but
    // whose line is not accepted also fails, and is then reported with exit status 0.
    if (exited && summary.Add(child.seed, ResultLine(child.text))) {
        return true;
    }
    errors << "--simulate: the battle with seed " << child.seed << " failed (";
    if (WIFEXITED(status)) {
        errors << "exit status " << WEXITSTATUS(status);
    } else {
        errors << "signal " << WTERMSIG(status);
    }
    errors << "); it said:\n" << child.text;
    return false;
}

}  // namespace

// Needs simulateRuns to hold a value, which ParseCommandLine ensures is at least 1.
int BattleSimulator::Run(const AppOptions& options, const std::filesystem::path& contentDir,
                         std::ostream& out, std::ostream& errors) {
    const int runs = *options.simulateRuns;
    // hardware_concurrency may return 0 when the number of cores is unknown; at least one job is
    // needed to get anywhere.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int jobs = std::min(runs, options.jobs > 0 ? options.jobs : cores);
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        errors << "--simulate: cannot find this program's own file to run the battles: " << error.message()
               << '\n';
        return EXIT_FAILURE;
    }
    // mkdtemp replaces the six X's inside this string, so the path can only be taken from it after
    // the call.
    std::string folder = (std::filesystem::temp_directory_path() / "railguard-simulate-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        errors << "--simulate: cannot make a folder for the battles' logs in "
               << std::filesystem::temp_directory_path().string() << '\n';
        return EXIT_FAILURE;
    }
    const std::filesystem::path root = folder;

    const auto start = std::chrono::steady_clock::now();
    SimulationSummary summary;
    std::vector<Child> running;
    int next = 1;
    bool failed = false;
    while (!running.empty() || (!failed && next <= runs)) {
        // Fills the free slots. With 5 runs and 2 jobs, seeds 1 and 2 start at once and seed 3
        // waits until one of them has finished.
        while (!failed && next <= runs && static_cast<int>(running.size()) < jobs) {
            const auto seed = static_cast<std::uint32_t>(next++);
            const std::filesystem::path dataDir = root / ("seed-" + std::to_string(seed));
            auto child =
                Spawn(ChildArguments(options, program, contentDir, dataDir, seed), seed, dataDir, errors);
            if (!child) {
                failed = true;
                break;
            }
            running.push_back(std::move(*child));
        }
        if (running.empty()) {
            break;
        }
        // Built anew on each turn in the order of `running`, so that the same index means the same
        // child in both lists.
        std::vector<pollfd> waiting;
        for (const Child& child : running) {
            waiting.push_back({child.output, POLLIN, 0});
        }
        if (::poll(waiting.data(), waiting.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            errors << "--simulate: cannot wait for the battles\n";
            for (Child& child : running) {
                ::kill(child.pid, SIGKILL);
                ::close(child.output);
                ::waitpid(child.pid, nullptr, 0);
            }
            running.clear();
            failed = true;
            break;
        }
        // Goes backwards because erasing shifts the later entries: removing child 1 of 0 to 2
        // moves only child 2, which has already been handled, and the lower indexes still match
        // `waiting`.
        for (std::size_t i = running.size(); i-- > 0;) {
            if (waiting[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            // One read per ready child and turn. Longer output leaves the pipe ready, so the next
            // poll returns at once for the rest; a read of 0 means that the child's output has
            // ended.
            const ssize_t got = ::read(running[i].output, buffer, sizeof buffer);
            if (got > 0) {
                running[i].text.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) {
                continue;
            }
            // Finish stands first so that it runs even after an earlier failure. The other way
            // round, the short circuit would leave the child unreaped.
            failed = !Finish(running[i], summary, errors) || failed;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Done before the failure test, so the folder with the battles' data is removed on both ways
    // out.
    std::filesystem::remove_all(root, error);
    if (failed) {
        return EXIT_FAILURE;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    out << summary.ToJson(jobs, wall.count()).dump() << std::endl;
    return EXIT_SUCCESS;
}
