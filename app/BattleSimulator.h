#pragma once

#include <filesystem>
#include <iosfwd>

#include "AppOptions.h"

// --simulate: fights the battle the options name once per seed from 1 to RUNS, each in a
// child process of this program (so no two battles ever share an engine or its globals),
// `jobs` at a time, and prints one JSON summary of them all.
class BattleSimulator {
public:
    // The exit status: 0 with the summary on `out`, 1 when a battle could not be fought (the
    // rest are not started; the failing run's output goes to `errors`).
    static int Run(const AppOptions& options, const std::filesystem::path& contentDir, std::ostream& out,
                   std::ostream& errors);
};
