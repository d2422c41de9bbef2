#pragma once

#include <filesystem>
#include <ostream>

namespace platform {

// The `--check-content` run: loads every asset of a content folder with all its checks
// (types, fields, references, unique ids, the ids trains and scenarios name) and reports.
class ContentChecker {
public:
    // Prints each problem as "file: /json/pointer: what is wrong" (warnings marked as such)
    // to `problems`. Returns 1 with a count when there are errors, else prints a one-line
    // summary to `summary` and returns 0: warnings alone do not keep the game from starting.
    static int Run(const std::filesystem::path& folder, std::ostream& summary, std::ostream& problems);
};

}  // namespace platform
