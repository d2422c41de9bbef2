/*
 * Forks and runs a program with its output sent to a file, polls until it exits or the deadline
 * passes, then reports how it ended together with the end of that file.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <system_error>
#include <thread>

namespace contentfuzz {

namespace {

constexpr std::uintmax_t kTailBytes = 4096;

// For 10000 bytes reading starts at 5904. The string is cut to what was really read, in case the
// file is shorter than the given size.
std::string ReadTail(const std::filesystem::path& file, std::uintmax_t size) {
    std::ifstream in(file, std::ios::binary);
    const std::uintmax_t start = size > kTailBytes ? size - kTailBytes : 0;
    in.seekg(static_cast<std::streamoff>(start));
    std::string tail(static_cast<std::size_t>(size - start), '\0');
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    tail.resize(static_cast<std::size_t>(in.gcount()));
    return tail;
}

}  // namespace

RunOutcome RunChild(const std::vector<std::string>& argv, const std::filesystem::path& output,
                    std::chrono::milliseconds timeout) {
    // The argument array and the path are built before the fork because the child must not
    // allocate. The pointers refer into argv, and execv needs the closing null.
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    const std::string outputPath = output.string();

    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    // Parent and child both call setpgid since either may run first, and the group must exist
    // before kill(-pid) can reach it. A failed exec shows up as exit code 127.
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec: the parent has threads.
        ::setpgid(0, 0);
        const int fd = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        }
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);

    RunOutcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // With WNOHANG, 0 means the child is still running. After a kill the second waitpid blocks, so
    // no zombie is left.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            outcome.timedOut = true;
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // After a timeout signalled and code keep their defaults, so callers should look at timedOut
    // first.
    if (!outcome.timedOut) {
        outcome.signalled = WIFSIGNALED(status);
        outcome.code = outcome.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    }
    // With an error code, a missing output file does not throw; the tail just stays empty.
    std::error_code ec;
    outcome.outputBytes = std::filesystem::file_size(output, ec);
    if (!ec) {
        outcome.outputTail = ReadTail(output, outcome.outputBytes);
    }
    return outcome;
}

}  // namespace contentfuzz
