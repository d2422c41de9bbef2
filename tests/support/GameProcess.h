#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

struct GameRun {
    int exitCode;
    std::string output;
};

// Runs the real game binary with `environment` (VAR=value ... prefixes for the shell) and
// `arguments`, both fixed by the test; returns its exit code and everything it printed.
inline GameRun RunGameWith(const std::string& environment, const std::string& arguments) {
    const std::string command = environment + " " + std::string(RAILGUARD_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return {-1, "popen failed"};
    }
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The game binary with the test's arguments and the environment the tests run in.
inline GameRun RunGame(const std::string& arguments) {
    return RunGameWith("", arguments);
}

// The last non-empty line of the run's output, read as JSON (null when it is not JSON): where
// the game prints its one-line results.
inline nlohmann::json LastJsonLine(const GameRun& run) {
    std::istringstream lines(run.output);
    std::string line, last;
    while (std::getline(lines, line)) {
        if (!line.empty()) {
            last = line;
        }
    }
    return nlohmann::json::parse(last, nullptr, false);
}

}  // namespace testsupport
