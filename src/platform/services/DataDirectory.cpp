/*
 * Chooses the folders for saves and logs from an override, the environment or the working
 * directory, and creates them on request. Resolve and ResolveLogs share one fallback chain and
 * differ only in the variable and the home subfolder they pass. Neither creates anything; that is
 * left to Ensure.
 */
#include "platform/services/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

namespace platform::DataDirectory {

namespace {

// The given folder, else $`variable`/railguard, else ~/`homeFallback`/railguard.
std::filesystem::path Choose(const std::optional<std::filesystem::path>& overridePath, const char* variable,
                             const std::filesystem::path& homeFallback) {
    // An empty override counts as none. A given one is returned as it is, with no subfolder added,
    // so saves and logs then share it.
    if (overridePath && !overridePath->empty()) {
        return *overridePath;
    }
    // An XDG path must be absolute to count; a relative one is ignored, as the standard says.
    if (const char* xdg = std::getenv(variable); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "railguard";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / homeFallback / "railguard";
    }
    // Reached only when neither variable gives a usable value; the result then depends on the
    // working directory.
    return std::filesystem::current_path() / "railguard-data";
}

}  // namespace

std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overridePath) {
    return Choose(overridePath, "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path ResolveLogs(const std::optional<std::filesystem::path>& overridePath) {
    return Choose(overridePath, "XDG_STATE_HOME", std::filesystem::path(".local") / "state");
}

bool Ensure(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code decides, not the return value, which is also false when the folder already
    // exists.
    if (error) {
        Log::Error("Data folder {} cannot be created: {}", folder.string(), error.message());
        return false;
    }
    return true;
}

}  // namespace platform::DataDirectory
