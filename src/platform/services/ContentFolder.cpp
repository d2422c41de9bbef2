/*
 * Probes a short list of folders derived from the program's own, and the first that exists wins.
 */
#include "platform/services/ContentFolder.h"

#include <system_error>

namespace platform::ContentFolder {

std::vector<std::filesystem::path> Candidates(const std::filesystem::path& programFolder) {
    // Normalising works on the text alone: /opt/bin/../share becomes /opt/share without touching
    // the disk.
    return {(programFolder / ".." / "share" / "railguard" / "content").lexically_normal(),
            programFolder / "content"};
}

std::optional<std::filesystem::path> Find(const std::filesystem::path& programFolder) {
    for (const auto& candidate : Candidates(programFolder)) {
        // With an error code, a candidate that cannot be examined is passed over instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace platform::ContentFolder
