/*
 * Passes each message to one spdlog logger and then to the registered listeners, all held in a
 * single state built on first use. The console sink exists from the start, and opening a file
 * appends a second sink beside it. Each sink filters by its own level, while listeners get every
 * message unfiltered.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <map>
#include <memory>
#include <system_error>

namespace platform::Log {

namespace {

struct State {
    std::shared_ptr<spdlog::logger> logger;
    std::map<int, Listener> listeners;
    int nextListener = 0;

    State() {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_level(spdlog::level::info);
        logger = std::make_shared<spdlog::logger>("railguard", console);
        // The logger checks its level before any sink does, so debug must pass here to reach the
        // file; the console still stops it at info.
        logger->set_level(spdlog::level::debug);
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // A warning may be the last thing a run says before it is killed.
        logger->flush_on(spdlog::level::warn);
    }
};

State& GetState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            return spdlog::level::off;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    State& state = GetState();
    state.logger->log(ToSpd(level), message);
    // A listener may remove itself; iterate over a copy.
    const auto listeners = state.listeners;
    // Ids rise, so listeners run in the order they were added. One removed during this message is
    // still called from the copy; one added waits for the next.
    for (const auto& [id, listener] : listeners) {
        listener(level, message);
    }
}

bool OpenFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        auto previous = path;
        // For example, run.log becomes run.previous.log, replacing an older file of that name.
        previous.replace_extension(".previous" + path.extension().string());
        std::filesystem::rename(path, previous, error);
        if (error) {
            Write(LogLevel::Warning, fmt::format("The previous log {} cannot be kept as {}: {}",
                                                 path.string(), previous.string(), error.message()));
        }
    }
    try {
        // True truncates, so a log that could not be renamed above is overwritten.
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), true);
        file->set_level(spdlog::level::debug);
        State& state = GetState();
        state.logger->sinks().push_back(file);
        // What a run killed without warning said last is on disk within a second.
        if (!spdlog::get(state.logger->name())) {
            // Periodic flushing reaches only registered loggers, and registering a name twice
            // throws, hence the check.
            spdlog::register_logger(state.logger);
        }
        spdlog::flush_every(std::chrono::seconds(1));
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        Write(LogLevel::Warning, fmt::format("Log file {} cannot be opened: {}", path.string(), e.what()));
        return false;
    }
}

void SetConsoleLevel(LogLevel level) {
    // The console stays the first sink because files are only appended, so the file's level is
    // untouched.
    GetState().logger->sinks().front()->set_level(ToSpd(level));
}

int AddListener(Listener listener) {
    State& state = GetState();
    // Ids start at 1 and are not reused after removal.
    const int id = ++state.nextListener;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    GetState().listeners.erase(id);
}

}  // namespace platform::Log
