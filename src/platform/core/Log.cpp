#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>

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
        logger->set_level(spdlog::level::debug);
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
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
    if (level == LogLevel::Error) {
        state.logger->flush();
    }
    // A listener may remove itself; iterate over a copy.
    const auto listeners = state.listeners;
    for (const auto& [id, listener] : listeners) {
        listener(level, message);
    }
}

bool OpenFile(const std::filesystem::path& path) {
    try {
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), true);
        file->set_level(spdlog::level::debug);
        GetState().logger->sinks().push_back(file);
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        Write(LogLevel::Warning, fmt::format("Log file {} cannot be opened: {}", path.string(), e.what()));
        return false;
    }
}

void SetConsoleLevel(LogLevel level) { GetState().logger->sinks().front()->set_level(ToSpd(level)); }

int AddListener(Listener listener) {
    State& state = GetState();
    const int id = ++state.nextListener;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void RemoveListener(int id) { GetState().listeners.erase(id); }

}  // namespace platform::Log
