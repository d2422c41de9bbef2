#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error, Off };

// The game's log: console, and a file once OpenFile is called. Listeners
// see every message; tests use them to watch for errors.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Adds a file sink, flushed at every warning and error and at least once a second. A file
// already at `path` (the previous run's log) is kept beside it as NAME.previous.EXT. Returns
// false (and says why on the console) when the file cannot be opened.
bool OpenFile(const std::filesystem::path& path);
void SetConsoleLevel(LogLevel level);

using Listener = std::function<void(LogLevel, std::string_view)>;
int AddListener(Listener listener);
void RemoveListener(int id);

}  // namespace Log

}  // namespace platform
