#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Where saves and logs live: the folder given on the command line, else
// $XDG_DATA_HOME/railguard, else ~/.local/share/railguard.
namespace DataDirectory {

std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overridePath);
// Creates the folder when needed; false (with the reason logged) when that fails.
bool Ensure(const std::filesystem::path& folder);

}  // namespace DataDirectory

}  // namespace platform
