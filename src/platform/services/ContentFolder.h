#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// Finds the game's content from where the program is, so that an installed game and one run
// from its build tree both work from any working directory.
namespace ContentFolder {

// The folders tried, in order, for a program in `programFolder`: the installed layout
// (PREFIX/bin/railguard beside PREFIX/share/railguard/content), then `content` beside the
// program (an unpacked game, or the build tree's link to the source tree's content).
std::vector<std::filesystem::path> Candidates(const std::filesystem::path& programFolder);

// The first candidate that is a folder; none when no candidate is.
std::optional<std::filesystem::path> Find(const std::filesystem::path& programFolder);

}  // namespace ContentFolder

}  // namespace platform
