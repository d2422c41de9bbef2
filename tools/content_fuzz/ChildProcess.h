#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace contentfuzz {

// How one run of a program ended.
struct RunOutcome {
    bool timedOut = false;
    bool signalled = false;
    int code = 0;  // the exit status, or the signal when signalled
    std::uintmax_t outputBytes = 0;
    std::string outputTail;  // the last part of what it printed
};

// Runs `argv` in a process group of its own with stdout and stderr going to `output`, and
// kills the whole group when it outlives `timeout`.
RunOutcome RunChild(const std::vector<std::string>& argv, const std::filesystem::path& output,
                    std::chrono::milliseconds timeout);

}  // namespace contentfuzz
