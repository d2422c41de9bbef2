#include "platform/services/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

namespace platform::DataDirectory {

std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overridePath) {
    if (overridePath && !overridePath->empty()) {
        return *overridePath;
    }
    // An XDG path must be absolute to count; a relative one is ignored, as the standard says.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "railguard";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "railguard";
    }
    return std::filesystem::current_path() / "railguard-data";
}

bool Ensure(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Data folder {} cannot be created: {}", folder.string(), error.message());
        return false;
    }
    return true;
}

}  // namespace platform::DataDirectory
