#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Where a player's files live. Saves: the folder given on the command line, else
// $XDG_DATA_HOME/railguard, else ~/.local/share/railguard. Logs: the folder given on the
// command line too (a run told where to keep its files keeps all of them there), else
// $XDG_STATE_HOME/railguard, else ~/.local/state/railguard.
namespace DataDirectory {

std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overridePath);
std::filesystem::path ResolveLogs(const std::optional<std::filesystem::path>& overridePath);
// Creates the folder when needed; false (with the reason logged) when that fails.
bool Ensure(const std::filesystem::path& folder);

}  // namespace DataDirectory

}  // namespace platform
